// Any bytes as the settings INI file, through the code the programs run on
// it: the game's start-up reading of its key (creating the key with its
// defaults when it is missing), its close writing, then the uninstaller's
// deletion of the key. Besides the sanitizers' checks: what the close wrote
// reads back the same from the file, and a key reported deleted is gone.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "settingskey.h"
#include "settingsstore.h"
#include "uninstaller.h"

namespace {

// One scratch file for the whole run, in a folder removed at exit; in memory
// where it can be, as every input writes the file several times.
const QString& scratchFile() {
    static const auto dir = std::make_unique<QTemporaryDir>(
        QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/tarnholt-fuzz-XXXXXX")
                                                            : QDir::tempPath() + QStringLiteral("/tarnholt-fuzz-XXXXXX"));
    static const QString file = dir->filePath(QStringLiteral("HKEY_LOCAL_MACHINE.ini"));
    return file;
}

bool operator==(const GameSettings& a, const GameSettings& b) {
    return a.keybindings == b.keybindings && a.english == b.english && a.skinpath == b.skinpath;
}

void expectStored(const GameSettings& written) {
    SettingsKey key(scratchFile());
    if (key.openAtStartup()) std::abort();  // the key must be there, no first start
    if (!(key.read() == written)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        QFile file(scratchFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    GameSettings settings;
    bool written;
    {
        SettingsKey key(scratchFile());
        key.openAtStartup();
        settings = key.read();
        written = key.writeAtClose(settings);
    }
    if (written) expectStored(settings);

    QString report;
    {
        SettingsStore store(scratchFile());
        report = uninstall::removeSettingsKey(store);
    }
    if (report == QStringLiteral("Registration data has been deleted successfully") &&
        SettingsStore(scratchFile()).keyExists(uninstall::settingsKey))
        std::abort();
    return 0;
}
