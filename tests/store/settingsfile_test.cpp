#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>

#include "filelimits.h"
#include "filesizelimit.h"
#include "settingsstore.h"
#include "smalldisk.h"

namespace {

const QString gameKey = QStringLiteral("\\software\\korvelan\\soft\\Tarnholt\\7.0");

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeContent(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The settings a game leaves, about 800 bytes.
QByteArray gameSettings(const QString& skin = QStringLiteral("<none>"))
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    SettingsStore store(ini);
    EXPECT_TRUE(store.openKey(gameKey, true));
    for (const char* name : {"up", "down", "left", "right", "bomb", "cell", "pause", "terminate", "load", "save"})
        store.writeInteger(QString::fromLatin1(name), 38);
    store.writeBool(QStringLiteral("english"), false);
    store.writeString(QStringLiteral("skin"), skin);
    EXPECT_TRUE(store.closeKey());
    return contentOf(ini);
}

// A file that is there but is no settings file is never read into the store
// nor written over: the store holds nothing and says why.
TEST(SettingsFileRefusal, AFileThatIsNoSettingsFileIsLeftAlone)
{
    QTemporaryDir dir;
    const QByteArray good = gameSettings();
    QByteArray large = good;
    large.append(QByteArray(qsizetype(filelimits::settings) - large.size() + 1, '\n'));
    QByteArray atLimit = good;
    atLimit.append(QByteArray(qsizetype(filelimits::settings) - atLimit.size(), '\n'));

    struct Case {
        const char* name;
        QByteArray content;  // empty: made below
        const char* reason;  // nullptr: taken as a settings file
    };
    const Case cases[] = {
        {"good.ini", good, nullptr},
        {"at-limit.ini", atLimit, nullptr},
        {"one-over.ini", large, "too large"},
        {"nul.ini", good + QByteArray("\0", 1), "not text"},
        {"binary.ini", QByteArray("\x7f\x00\x01[[=\xff\n\x02", 10), "not text"},
        {"folder.ini", {}, "not a regular file"},
        {"pipe.ini", {}, "not a regular file"},
        {"zero.ini", {}, "not a regular file"},
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.ini"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.ini"))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString ini = dir.filePath(QString::fromLatin1(c.name));
        if (!c.content.isEmpty())
            writeContent(ini, c.content);
        SettingsStore store(ini);
        if (!c.reason) {
            EXPECT_EQ(store.refusal(), std::nullopt);
            EXPECT_TRUE(store.keyExists(gameKey));
            continue;
        }
        EXPECT_EQ(store.refusal(), QString::fromLatin1(c.reason));
        EXPECT_FALSE(store.keyExists(gameKey));
        EXPECT_FALSE(store.openKey(gameKey, true));
        EXPECT_FALSE(store.deleteKey(gameKey));
        EXPECT_FALSE(store.closeKey());
        EXPECT_EQ(store.writeError(), QString::fromLatin1(c.reason));
        if (!c.content.isEmpty()) {
            EXPECT_EQ(contentOf(ini), c.content);
        }
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.ini"))).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("zero.ini"))).isSymLink());
}

// A write that fails at any point leaves the old file byte for byte and is
// reported with the system's reason; the file size limit stands in for a
// full disk and fails the write early, midway or at the last byte.
TEST(SettingsFileWrite, AFailedWriteLeavesTheOldFileAsItWas)
{
    const QByteArray old = gameSettings();
    const QString skin = QStringLiteral("/home/player/skins/") + QString(3000, QLatin1Char('w')) + QStringLiteral(".bmp");
    const QByteArray fresh = gameSettings(skin);
    ASSERT_GT(fresh.size(), old.size());
    for (const rlim_t limit : {rlim_t(0), rlim_t(1), rlim_t(fresh.size() / 2), rlim_t(fresh.size() - 1)}) {
        SCOPED_TRACE(limit);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("settings.ini"));
        writeContent(ini, old);
        SettingsStore store(ini);
        ASSERT_TRUE(store.openKey(gameKey, false));
        store.writeString(QStringLiteral("skin"), skin);
        const bool written = underFileSizeLimit(limit, [&] { return store.closeKey(); });
        EXPECT_FALSE(written);
        EXPECT_EQ(store.writeError(), QStringLiteral("File too large"));
        EXPECT_EQ(contentOf(ini), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"settings.ini"}));
        // The changes are still there for a write that can succeed.
        EXPECT_TRUE(store.closeKey());
        EXPECT_EQ(contentOf(ini), fresh);
    }
}

// On a real disk with 0 to 3 free blocks: the new file needs two blocks, so
// it is written where they are free and refused, with the old file whole,
// where they are not.
TEST(SettingsFileWrite, ANearlyFullDiskKeepsTheOldFileOrTakesTheWholeNewOne)
{
    const QByteArray old = gameSettings();
    const QString skin = QStringLiteral("/home/player/skins/") + QString(5000, QLatin1Char('w')) + QStringLiteral(".bmp");
    const QByteArray fresh = gameSettings(skin);
    ASSERT_GT(fresh.size(), SmallDisk::blockSize);
    ASSERT_LE(fresh.size(), 2 * SmallDisk::blockSize);
    struct Case {
        long freeBlocks;
        bool written;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        SCOPED_TRACE(c.freeBlocks);
        SmallDisk disk(16);
        if (!disk.mounted())
            GTEST_SKIP() << "mounting a tmpfs needs root";
        const QString ini = QString::fromStdString(disk.folder()) + QStringLiteral("/korvelan/HKEY_LOCAL_MACHINE.ini");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ini).absolutePath()));
        writeContent(ini, old);
        SettingsStore store(ini);
        ASSERT_TRUE(store.openKey(gameKey, false));
        store.writeString(QStringLiteral("skin"), skin);
        ASSERT_TRUE(disk.leaveFree(c.freeBlocks));

        EXPECT_EQ(store.closeKey(), c.written);
        EXPECT_EQ(contentOf(ini), c.written ? fresh : old);
        EXPECT_EQ(store.writeError(), c.written ? QString() : QStringLiteral("No space left on device"));
        EXPECT_EQ(QDir(QFileInfo(ini).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"HKEY_LOCAL_MACHINE.ini"}));
    }
}

// What other programs keep in the file, in forms the game never writes,
// comes through a write of the game's key unchanged.
TEST(SettingsFileWrite, ForeignValuesSurviveAWrite)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings other(ini, QSettings::IniFormat);
        other.setValue(QStringLiteral("General/%odd key"), QStringLiteral("root"));
        other.setValue(QStringLiteral("other/list"), QStringList{QStringLiteral("a"), QStringLiteral("b, c")});
        other.setValue(QStringLiteral("other/bytes"), QByteArray("\x00\xff\x01z", 4));
        other.setValue(QStringLiteral("other/rect"), QRect(1, 2, 3, 4));
        other.setValue(QStringLiteral("other/number"), 2.5);
        other.setValue(QStringLiteral("top"), QStringLiteral("@at"));
    }
    SettingsStore store(ini);
    ASSERT_TRUE(store.openKey(gameKey, true));
    store.writeInteger(QStringLiteral("up"), 87);
    ASSERT_TRUE(store.closeKey());

    QSettings reread(ini, QSettings::IniFormat);
    EXPECT_EQ(reread.value(QStringLiteral("General/%odd key")), QStringLiteral("root"));
    EXPECT_EQ(reread.value(QStringLiteral("other/list")).toStringList(),
              QStringList({QStringLiteral("a"), QStringLiteral("b, c")}));
    EXPECT_EQ(reread.value(QStringLiteral("other/bytes")).toByteArray(), QByteArray("\x00\xff\x01z", 4));
    EXPECT_EQ(reread.value(QStringLiteral("other/rect")).toRect(), QRect(1, 2, 3, 4));
    EXPECT_EQ(reread.value(QStringLiteral("other/number")).toDouble(), 2.5);
    EXPECT_EQ(reread.value(QStringLiteral("top")), QStringLiteral("@at"));
}

}  // namespace
