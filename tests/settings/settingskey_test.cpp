/*
 * Tests SettingsKey across one run of the game: openAtStartup, then read, then writeAtClose. A
 * fresh SettingsKey or SettingsStore on the same file then shows what reached the disk.
 * openAtStartup is true where the key was not found, as on a first start or in a store that cannot
 * be written, and false where it exists. The last test covers startupSkin, which loads the stored
 * skin or falls back to the built-in picture and rewrites the stored path.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "bmpcodec.h"
#include "immutablefile.h"
#include "settingskey.h"

namespace {

class SettingsKeyTest : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so each test gets its own empty temporary folder.
    QString file() const { return dir.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini"); }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(SettingsKeyTest, AKeyDeletedWhileTheGameRunsIsCreatedAgainAtClose)
{
    SettingsKey key(file());
    ASSERT_TRUE(key.openAtStartup());
    {
        // Another program (the uninstaller) leaves a file without the key.
        QFile ini(file());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[software]\n.key=true\n");
    }
    GameSettings changed;
    changed.keybindings[keyslot::up] = 87;
    changed.english = 0;
    changed.skinpath = QStringLiteral("/games/skins/winter.bmp");
    // The close has to create the key again rather than count on it surviving since startup.
    EXPECT_TRUE(key.writeAtClose(changed));

    SettingsStore store(file());
    ASSERT_TRUE(store.keyExists(SettingsKey::path));
    SettingsKey again(file());
    EXPECT_FALSE(again.openAtStartup());
    const GameSettings read = again.read();
    EXPECT_EQ(read.keybindings, changed.keybindings);
    EXPECT_EQ(read.english, 0);
    EXPECT_EQ(read.skinpath, changed.skinpath);
}

TEST_F(SettingsKeyTest, AStoreThatCannotBeWrittenGivesTheDefaultsAndFailsAtClose)
{
    // A folder that is a file: nobody, root included, can write below it.
    QFile blocker(dir.path() + QStringLiteral("/plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsKey key(dir.path() + QStringLiteral("/plain/HKEY_LOCAL_MACHINE.ini"));
    // No key can be found, so this counts as a first start and read gives the defaults.
    EXPECT_TRUE(key.openAtStartup());
    const GameSettings read = key.read();
    EXPECT_EQ(read.keybindings, keyslot::defaults);
    EXPECT_EQ(read.english, 1);
    EXPECT_EQ(read.skinpath, QStringLiteral("<none>"));
    EXPECT_FALSE(key.writeAtClose(read));
}

TEST_F(SettingsKeyTest, AnExistingKeyInAStoreThatCannotBeWrittenIsStillRead)
{
    {
        SettingsStore store(file());
        ASSERT_TRUE(store.openKey(SettingsKey::path, true));
        store.writeInteger(QStringLiteral("up"), 87);
        store.writeBool(QStringLiteral("english"), false);
        store.writeString(QStringLiteral("skin"), QStringLiteral("/games/skins/winter.bmp"));
        ASSERT_TRUE(store.closeKey());
    }
    // An immutable file can be read but not replaced; where the attribute cannot be set the test
    // is skipped.
    if (!setImmutable(file(), true))
        GTEST_SKIP() << "the immutable attribute is not available here";
    SettingsKey key(file());
    const bool firstStart = key.openAtStartup();
    const GameSettings read = key.read();
    GameSettings changed = read;
    changed.keybindings[keyslot::down] = 83;
    const bool written = key.writeAtClose(changed);
    // The attribute is cleared before any check so that the temporary folder can still be deleted
    // afterwards.
    setImmutable(file(), false);

    EXPECT_FALSE(firstStart);
    EXPECT_EQ(read.keybindings[keyslot::up], 87);
    // Down was never stored, so it reads as its default, 40.
    EXPECT_EQ(read.keybindings[keyslot::down], 40);
    EXPECT_EQ(read.english, 0);
    EXPECT_EQ(read.skinpath, QStringLiteral("/games/skins/winter.bmp"));
    EXPECT_FALSE(written);
    SettingsKey again(file());
    EXPECT_FALSE(again.openAtStartup());
    // The changed down key did not reach the file.
    EXPECT_EQ(again.read().keybindings[keyslot::down], 40);
}

TEST_F(SettingsKeyTest, StartupSkinLoadsTheFileOrFallsBackSilently)
{
    QImage builtin(180, 240, QImage::Format_RGB32);
    builtin.fill(qRgb(1, 2, 3));
    Bitmap winter(180, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 180; ++x)
            winter.setPixel(x, y, Rgb{200, 210, 220});
    const QString winterPath = dir.path() + QStringLiteral("/winter.bmp");
    ASSERT_TRUE(writeBmpFile(winter, QFile::encodeName(winterPath).toStdString()));

    struct Case { QString stored; QString path; QRgb colour; };
    const Case cases[] = {
        {QStringLiteral("<none>"), QStringLiteral("<none>"), qRgb(1, 2, 3)},
        {winterPath, winterPath, qRgb(200, 210, 220)},
        {dir.path() + QStringLiteral("/gone.bmp"), QStringLiteral("<none>"), qRgb(1, 2, 3)},
        {QStringLiteral("<NONE>"), QStringLiteral("<none>"), qRgb(1, 2, 3)},
        {QString(), QStringLiteral("<none>"), qRgb(1, 2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        QString skinpath = c.stored;
        const QImage skin = startupSkin(skinpath, builtin);
        EXPECT_EQ(skinpath, c.path);
        EXPECT_EQ(skin.pixel(17, 33), c.colour);
    }
}
