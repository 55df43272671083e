// The settings store on a damaged INI file, used as the game and the
// uninstaller use it: the start-up reading (creating the key with its
// defaults when it is missing), the close writing, then the key's deletion.
// Besides the sanitizers' checks: what the close wrote reads back the same
// from the file, and a key reported deleted is gone.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "settingsstore.h"

namespace {
const QString settingsKey = QStringLiteral("\\software\\korvelan\\soft\\Tarnholt\\7.0");
const std::array<const char*, 12> keyNames{"up",   "down",      "left", "right", "bomb", "cell",
                                           "pause", "terminate", "load", "save",  "menu", "exit"};
constexpr std::array<std::int32_t, 12> defaultKeys{38, 40, 37, 39, 17, 16, 19, 84, 76, 83, 27, 121};

struct Settings {
    std::array<std::int32_t, 12> keys{};
    bool english = true;
    QString skin;
};

// One scratch file for the whole run, in a folder removed at exit; in memory
// where it can be, as every input writes the file twice.
const QString& scratchFile() {
    static const auto dir = std::make_unique<QTemporaryDir>(
        QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/tarnholt-fuzz-XXXXXX")
                                                            : QDir::tempPath() + QStringLiteral("/tarnholt-fuzz-XXXXXX"));
    static const QString file = dir->filePath(QStringLiteral("HKEY_LOCAL_MACHINE.ini"));
    return file;
}

// The start-up reading: a missing key is created with the defaults.
Settings startUp(SettingsStore& store) {
    if (!store.keyExists(settingsKey)) {
        store.openKey(settingsKey, true);
        for (std::size_t i = 0; i < keyNames.size(); ++i) store.writeInteger(keyNames[i], defaultKeys[i]);
        store.writeBool(QStringLiteral("english"), true);
        store.writeString(QStringLiteral("skin"), QStringLiteral("<none>"));
    } else {
        store.openKey(settingsKey, false);
    }
    Settings s;
    for (std::size_t i = 0; i < keyNames.size(); ++i)
        s.keys[i] = store.readInteger(keyNames[i]).value_or(defaultKeys[i]) & 0xFF;  // a slot keeps the low byte
    s.english = store.readBool(QStringLiteral("english")).value_or(true);
    s.skin = store.readString(QStringLiteral("skin")).value_or(QStringLiteral("<none>"));
    return s;
}

// The close writing; true when the file holds it all.
bool close(SettingsStore& store, const Settings& s) {
    if (!store.openKey(settingsKey, true)) return false;
    for (std::size_t i = 0; i < keyNames.size(); ++i) store.writeInteger(keyNames[i], s.keys[i]);
    store.writeBool(QStringLiteral("english"), s.english);
    store.writeString(QStringLiteral("skin"), s.skin);
    return store.closeKey();
}

void expectStored(const Settings& s) {
    SettingsStore store(scratchFile());
    if (!store.openKey(settingsKey, false)) std::abort();
    for (std::size_t i = 0; i < keyNames.size(); ++i)
        if (store.readInteger(keyNames[i]) != s.keys[i]) std::abort();
    if (store.readBool(QStringLiteral("english")) != s.english) std::abort();
    if (store.readString(QStringLiteral("skin")) != s.skin) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        QFile file(scratchFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Settings settings;
    bool written;
    {
        SettingsStore store(scratchFile());
        settings = startUp(store);
        written = close(store, settings);
    }
    if (written) expectStored(settings);

    bool deleted;
    {
        SettingsStore store(scratchFile());
        deleted = store.deleteKey(settingsKey);
    }
    if (deleted && SettingsStore(scratchFile()).keyExists(settingsKey)) std::abort();
    return 0;
}
