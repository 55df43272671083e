/*
 * Tests SettingsStore, which keeps registry-like keys and typed values in an INI file through a
 * sequence of opening a key, reading or writing values, and closing the key, which writes the
 * file. Each fixture test gets its own temporary folder, so the file starts absent and is created
 * only by a write. The tests cover absolute and relative key paths, case-insensitive names that
 * keep their first spelling, values that survive a reopen, typed reads that give nothing on a
 * mismatch, deletion of whole subtrees, and writes that cannot reach the file. The hand-written
 * texts show the stored form: a .key=true marker per key, integers as dword: with eight hex
 * digits, and strings as sz:.
 */
#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "settingsstore.h"

namespace {

// The leading backslash makes the path absolute, starting at the root; backslashes separate the
// key names.
const QString gameKey = QStringLiteral("\\software\\korvelan\\soft\\Tarnholt\\7.0");

class SettingsStoreTest : public ::testing::Test {
protected:
    QString iniFile() const { return dir.filePath(QStringLiteral("HKEY_LOCAL_MACHINE.ini")); }

    // Replaces the file with hand-written text, as a user with an editor might.
    void writeIni(const QByteArray& text)
    {
        QFile file(iniFile());
        // An ASSERT inside a helper returns only from the helper, so a failed open leaves the test
        // running on whatever file is there.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QTemporaryDir dir;
};

TEST_F(SettingsStoreTest, MissingKeyIsNotOpenedWithoutCreating)
{
    SettingsStore store(iniFile());
    EXPECT_FALSE(store.keyExists(gameKey));
    // Opening without the create flag is only a probe: it fails on a missing key and must not
    // create the file.
    EXPECT_FALSE(store.openKey(gameKey, false));
    EXPECT_FALSE(store.hasOpenKey());
    EXPECT_FALSE(QFile::exists(iniFile()));
}

TEST_F(SettingsStoreTest, CreatingAKeyCreatesItsParentsAndSurvivesAReopen)
{
    {
        SettingsStore store(iniFile());
        // Creating with the flag set also creates each missing parent key.
        ASSERT_TRUE(store.openKey(gameKey, true));
        EXPECT_TRUE(store.hasOpenKey());
        EXPECT_TRUE(store.closeKey());
    }
    // Empty keys too: nothing was written into them.
    SettingsStore store(iniFile());
    // Every level still exists after a reopen although none holds a value, because each created
    // key keeps its own marker.
    for (const char* path : {"\\software", "\\software\\korvelan", "\\software\\korvelan\\soft",
                             "\\software\\korvelan\\soft\\Tarnholt", "\\software\\korvelan\\soft\\Tarnholt\\7.0"})
        EXPECT_TRUE(store.keyExists(QString::fromLatin1(path))) << path;
    EXPECT_FALSE(store.keyExists(QStringLiteral("\\software\\other")));
    EXPECT_TRUE(store.openKey(gameKey, false));
}

// Each value is written, the file closed, and read back by a new store.
struct RoundTrip {
    const char* label;
    // write runs on the first store before the file is closed; check runs on a second store that
    // knows only the file.
    std::function<void(SettingsStore&)> write;
    std::function<void(const SettingsStore&)> check;
};

TEST_F(SettingsStoreTest, ValuesReadBackAsWrittenAfterAReopen)
{
    // The lambdas capture name and value by copy, since the table rows outlive this call.
    const auto integer = [](const char* name, std::int32_t value) {
        return RoundTrip{name, [=](SettingsStore& s) { s.writeInteger(QString::fromLatin1(name), value); },
                         [=](const SettingsStore& s) { EXPECT_EQ(s.readInteger(QString::fromLatin1(name)), value); }};
    };
    const auto boolean = [](const char* name, bool value) {
        return RoundTrip{name, [=](SettingsStore& s) { s.writeBool(QString::fromLatin1(name), value); },
                         [=](const SettingsStore& s) { EXPECT_EQ(s.readBool(QString::fromLatin1(name)), value); }};
    };
    const auto text = [](const char* name, QString value) {
        return RoundTrip{name, [=](SettingsStore& s) { s.writeString(QString::fromLatin1(name), value); },
                         [=](const SettingsStore& s) { EXPECT_EQ(s.readString(QString::fromLatin1(name)), value); }};
    };
    // The rows reach the edges: INT_MIN and INT_MAX fill all 32 bits, and the texts hold what
    // QSettings treats specially in INI files, such as a leading @, %U escapes, commas, quotes,
    // brackets and newlines, as well as text that looks like a stored integer and must still come
    // back as text.
    const std::vector<RoundTrip> table = {
        integer("up", 38),
        integer("zero", 0),
        integer("stored300", 300),
        integer("minusone", -1),
        integer("largest", INT_MAX),
        integer("smallest", INT_MIN),
        boolean("english", true),
        boolean("russian", false),
        text("skin", QStringLiteral("<none>")),
        text("empty", QString()),
        text("path", QStringLiteral("/home/игрок/Tarnholt/skins/My skin.bmp")),
        text("commas", QStringLiteral("a, b, c")),
        text("specials", QStringLiteral(" ;#=\"\\[x] ")),
        text("at", QStringLiteral("@Variant(1)")),
        text("lookslikeinteger", QStringLiteral("dword:00000001")),
        text("newline", QStringLiteral("one\ntwo")),
        text("controls", QStringLiteral("tab\there \x01" "a \x7f" "F end")),
        text("beyondbmp", QStringLiteral("skin \U0001F3AE.bmp")),
        // Half pairs, which only an escape in a hand-edited file gives.
        text("unpairedsurrogates",
             QChar(0xDC00) + QStringLiteral("low ") + QChar(0xDB6D) + QStringLiteral("ab ") + QChar(0xD83C)),
        text("percent", QStringLiteral("100% [General] %U0041")),
    };
    {
        SettingsStore store(iniFile());
        ASSERT_TRUE(store.openKey(gameKey, true));
        for (const RoundTrip& row : table)
            row.write(store);
        // The first store writes the file before its block ends, so the second store reads only
        // what reached the disk.
        ASSERT_TRUE(store.closeKey());
    }
    SettingsStore store(iniFile());
    ASSERT_TRUE(store.openKey(gameKey, false));
    for (const RoundTrip& row : table) {
        SCOPED_TRACE(row.label);
        row.check(store);
    }
}

// A boolean is written as the integer 1 or 0, and readBool counts any nonzero integer as true, so
// 2 and -5 both read true.
TEST_F(SettingsStoreTest, BooleansAreTheIntegersOneAndZeroAndAnyNonzeroReadsTrue)
{
    SettingsStore store(iniFile());
    ASSERT_TRUE(store.openKey(gameKey, true));
    store.writeBool(QStringLiteral("yes"), true);
    store.writeBool(QStringLiteral("no"), false);
    store.writeInteger(QStringLiteral("two"), 2);
    store.writeInteger(QStringLiteral("negative"), -5);
    EXPECT_EQ(store.readInteger(QStringLiteral("yes")), 1);
    EXPECT_EQ(store.readInteger(QStringLiteral("no")), 0);
    EXPECT_EQ(store.readBool(QStringLiteral("two")), true);
    EXPECT_EQ(store.readBool(QStringLiteral("negative")), true);
}

TEST_F(SettingsStoreTest, AMissingValueOrOneOfAnotherTypeReadsAsNothing)
{
    SettingsStore store(iniFile());
    ASSERT_TRUE(store.openKey(gameKey, true));
    store.writeInteger(QStringLiteral("up"), 38);
    store.writeString(QStringLiteral("skin"), QStringLiteral("<none>"));
    EXPECT_EQ(store.readInteger(QStringLiteral("missing")), std::nullopt);
    EXPECT_EQ(store.readBool(QStringLiteral("missing")), std::nullopt);
    EXPECT_EQ(store.readString(QStringLiteral("missing")), std::nullopt);
    EXPECT_EQ(store.readString(QStringLiteral("up")), std::nullopt);
    EXPECT_EQ(store.readInteger(QStringLiteral("skin")), std::nullopt);
    EXPECT_EQ(store.readBool(QStringLiteral("skin")), std::nullopt);
    // A value overwritten with another type takes the new type.
    store.writeString(QStringLiteral("up"), QStringLiteral("38"));
    // After writing the string "38", the old integer is gone, so an integer read gives nothing.
    EXPECT_EQ(store.readInteger(QStringLiteral("up")), std::nullopt);
    EXPECT_EQ(store.readString(QStringLiteral("up")), QStringLiteral("38"));
}

TEST_F(SettingsStoreTest, HandEditedValuesOfNoKnownFormReadAsNothing)
{
    // Each line stands for a value under the game key, written in the form a user might type:
    // plain has no type marker; list is read by QSettings as a two-item list; nothex has no hex
    // digits; toolong has nine digits, which is past 32 bits; bare has no digits; listtext is a
    // list even with its sz: marker.
    writeIni("[software]\n"
             "korvelan\\soft\\Tarnholt\\7.0\\plain=38\n"
             "korvelan\\soft\\Tarnholt\\7.0\\list=a, b\n"
             "korvelan\\soft\\Tarnholt\\7.0\\nothex=dword:zz\n"
             "korvelan\\soft\\Tarnholt\\7.0\\toolong=dword:100000000\n"
             "korvelan\\soft\\Tarnholt\\7.0\\bare=dword:\n"
             "korvelan\\soft\\Tarnholt\\7.0\\short=dword:2a\n"
             "korvelan\\soft\\Tarnholt\\7.0\\listtext=sz:a, b\n");
    SettingsStore store(iniFile());
    // A key written without markers still exists.
    ASSERT_TRUE(store.openKey(gameKey, false));
    // short is left out of this loop because its value is well formed.
    for (const char* name : {"plain", "list", "nothex", "toolong", "bare", "listtext"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(store.readInteger(QString::fromLatin1(name)), std::nullopt);
        EXPECT_EQ(store.readString(QString::fromLatin1(name)), std::nullopt);
    }
    // The hex 2a is 42, and fewer than eight digits are accepted.
    EXPECT_EQ(store.readInteger(QStringLiteral("short")), 42);
}

TEST_F(SettingsStoreTest, KeyAndValueNamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    SettingsStore store(iniFile());
    ASSERT_TRUE(store.openKey(gameKey, true));
    store.writeInteger(QStringLiteral("Up"), 38);
    ASSERT_TRUE(store.closeKey());

    // keyExists matches each key name regardless of case.
    EXPECT_TRUE(store.keyExists(QStringLiteral("\\SOFTWARE\\Korvelan\\SOFT\\tarnholt\\7.0")));
    // With a different spelling, the create flag finds the existing key and adds no second one.
    ASSERT_TRUE(store.openKey(QStringLiteral("\\Software\\KORVELAN\\soft\\TARNHOLT\\7.0"), true));
    EXPECT_EQ(store.readInteger(QStringLiteral("UP")), 38);
    // uP matches the value written as Up, so 40 replaces 38 under the first spelling.
    store.writeInteger(QStringLiteral("uP"), 40);
    ASSERT_TRUE(store.closeKey());

    // One key, one value, under the names first given.
    QFile file(iniFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // In the file the section name drops the leading backslash, the key has its marker, and 40 is
    // stored as the hex 28 with eight digits.
    EXPECT_TRUE(text.contains("[software\\korvelan\\soft\\Tarnholt\\7.0]\n.key=true\nUp=dword:00000028\n"))
        << text.constData();
    EXPECT_FALSE(text.contains("KORVELAN")) << text.constData();
    EXPECT_FALSE(text.contains("uP")) << text.constData();
}

TEST_F(SettingsStoreTest, APathWithoutLeadingBackslashStartsAtTheOpenKey)
{
    SettingsStore store(iniFile());
    ASSERT_TRUE(store.openKey(QStringLiteral("\\software\\korvelan"), true));
    // A path without a leading backslash is appended to the open key, giving the full game key.
    ASSERT_TRUE(store.openKey(QStringLiteral("soft\\Tarnholt\\7.0"), true));
    store.writeInteger(QStringLiteral("up"), 38);
    EXPECT_TRUE(store.keyExists(QStringLiteral("\\software\\korvelan\\soft\\Tarnholt\\7.0")));
    // An absolute soft starts at the root, where no such key exists.
    EXPECT_FALSE(store.keyExists(QStringLiteral("\\soft")));
    // Relative to the open key 7.0 now.
    EXPECT_FALSE(store.keyExists(QStringLiteral("soft")));
    // A relative sub is created under the open 7.0 key.
    ASSERT_TRUE(store.openKey(QStringLiteral("sub"), true));
    EXPECT_TRUE(store.keyExists(gameKey + QStringLiteral("\\sub")));
    // The leading backslash makes it absolute whatever is open.
    ASSERT_TRUE(store.openKey(gameKey, false));
    EXPECT_EQ(store.readInteger(QStringLiteral("up")), 38);
}

TEST_F(SettingsStoreTest, WithoutAnOpenKeyNothingIsReadOrWritten)
{
    SettingsStore store(iniFile());
    // With no key open, the write is dropped and the read gives nothing.
    store.writeInteger(QStringLiteral("up"), 38);
    EXPECT_EQ(store.readInteger(QStringLiteral("up")), std::nullopt);
    ASSERT_TRUE(store.openKey(gameKey, true));
    store.writeInteger(QStringLiteral("up"), 38);
    ASSERT_TRUE(store.closeKey());
    EXPECT_EQ(store.readInteger(QStringLiteral("up")), std::nullopt);
    // closeKey also leaves no key open, so this write of 1 is dropped and the reopened key still
    // reads 38.
    store.writeInteger(QStringLiteral("up"), 1);
    ASSERT_TRUE(store.openKey(gameKey, false));
    EXPECT_EQ(store.readInteger(QStringLiteral("up")), 38);
}

TEST_F(SettingsStoreTest, TheKeyMarkerAndUnstorableNamesAreNoValues)
{
    SettingsStore store(iniFile());
    ASSERT_TRUE(store.openKey(gameKey, true));
    // .key is the marker in any case; an empty name and one holding a slash, which QSettings takes
    // as its own separator, cannot be stored. Writing to any of them is ignored.
    for (const char* name : {".key", ".KEY", "", "a/b"}) {
        SCOPED_TRACE(name);
        store.writeInteger(QString::fromLatin1(name), 5);
        EXPECT_EQ(store.readInteger(QString::fromLatin1(name)), std::nullopt);
        EXPECT_EQ(store.readBool(QString::fromLatin1(name)), std::nullopt);
    }
    // Writing to the marker's name did not remove the key.
    EXPECT_TRUE(store.keyExists(gameKey));
    // A slash in a key name is refused, with or without the create flag.
    EXPECT_FALSE(store.openKey(QStringLiteral("\\software\\a/b"), true));
    EXPECT_FALSE(store.keyExists(QStringLiteral("\\software\\a/b")));
}

TEST_F(SettingsStoreTest, DeletingAKeyTakesItsSubkeysAndLeavesItsParents)
{
    SettingsStore store(iniFile());
    ASSERT_TRUE(store.openKey(QStringLiteral("\\software\\korvelan\\soft\\Tarnholt"), true));
    // A value named like the key, beside it in the parent, is not part of it.
    store.writeString(QStringLiteral("7.0"), QStringLiteral("sibling"));
    // The empty string comes last, so it opens the game key itself and writes a value into it.
    for (const char* sub : {"\\a\\deep\\deeper", "\\a\\other", "\\b", ""}) {
        ASSERT_TRUE(store.openKey(gameKey + QString::fromLatin1(sub), true));
        store.writeInteger(QStringLiteral("up"), 38);
    }
    // A key whose name only begins with the game key's name, 7.02, must not be taken for a subkey
    // when the game key is deleted.
    ASSERT_TRUE(store.openKey(gameKey + QStringLiteral("2"), true));
    store.writeInteger(QStringLiteral("up"), 1);
    ASSERT_TRUE(store.openKey(gameKey, false));

    EXPECT_TRUE(store.deleteKey(gameKey));

    EXPECT_FALSE(store.keyExists(gameKey));
    EXPECT_FALSE(store.keyExists(gameKey + QStringLiteral("\\a\\deep")));
    // The open key went with it: writes do not bring it back.
    EXPECT_FALSE(store.hasOpenKey());
    store.writeInteger(QStringLiteral("up"), 38);
    EXPECT_FALSE(store.keyExists(gameKey));

    // A new store reads the file, showing that the deletion was written and that the parent, the
    // same-named value and 7.02 remain.
    SettingsStore reread(iniFile());
    EXPECT_FALSE(reread.keyExists(gameKey));
    EXPECT_TRUE(reread.keyExists(QStringLiteral("\\software\\korvelan\\soft\\Tarnholt")));
    ASSERT_TRUE(reread.openKey(QStringLiteral("\\software\\korvelan\\soft\\Tarnholt"), false));
    EXPECT_EQ(reread.readString(QStringLiteral("7.0")), QStringLiteral("sibling"));
    ASSERT_TRUE(reread.openKey(gameKey + QStringLiteral("2"), false));
    EXPECT_EQ(reread.readInteger(QStringLiteral("up")), 1);
}

// A doubled backslash in a hand-edited file gives an empty key name, which
// QSettings lists as a subkey but cannot address.
TEST_F(SettingsStoreTest, DeletingAKeyWithAnEmptySubkeyNameEndsAndTakesIt)
{
    writeIni("[software]\n"
             "korvelan\\soft\\Tarnholt\\7.0=sz:sibling\n"
             "korvelan\\soft\\Tarnholt\\7.0\\.key=true\n"
             "korvelan\\soft\\Tarnholt\\7.0\\up=dword:00000026\n"
             "korvelan\\soft\\Tarnholt\\7.0\\\\7.0\\skin=sz:x\n"
             "korvelan\\soft\\Tarnholt\\7.0\\a\\\\b=sz:y\n");
    {
        SettingsStore store(iniFile());
        // deleteKey works with no key open and writes the file itself.
        EXPECT_TRUE(store.deleteKey(gameKey));
    }
    SettingsStore reread(iniFile());
    EXPECT_FALSE(reread.keyExists(gameKey));
    ASSERT_TRUE(reread.openKey(QStringLiteral("\\software\\korvelan\\soft\\Tarnholt"), false));
    EXPECT_EQ(reread.readString(QStringLiteral("7.0")), QStringLiteral("sibling"));
}

TEST_F(SettingsStoreTest, DeletingAMissingKeyOrTheRootFails)
{
    SettingsStore store(iniFile());
    EXPECT_FALSE(store.deleteKey(gameKey));
    ASSERT_TRUE(store.openKey(gameKey, true));
    // The root cannot be deleted, nor can a key that does not exist.
    EXPECT_FALSE(store.deleteKey(QStringLiteral("\\")));
    EXPECT_FALSE(store.deleteKey(gameKey + QStringLiteral("\\missing")));
    EXPECT_TRUE(store.keyExists(gameKey));
    // A relative path names a subkey of the open key, which stays open.
    ASSERT_TRUE(store.openKey(QStringLiteral("\\software"), false));
    // A relative path ignores case like an absolute one. The deleted key is below the open
    // \software, so \software stays open.
    EXPECT_TRUE(store.deleteKey(QStringLiteral("KORVELAN\\soft")));
    EXPECT_TRUE(store.hasOpenKey());
    EXPECT_TRUE(store.keyExists(QStringLiteral("\\software\\korvelan")));
    EXPECT_FALSE(store.keyExists(QStringLiteral("\\software\\korvelan\\soft")));
}

TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenOpensAndDeletesNothing)
{
    // Its folder is a plain file, which even root cannot write into.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path goes through a regular file, so every call that would create or delete something
    // fails.
    SettingsStore store(dir.filePath(QStringLiteral("blocker/HKEY_LOCAL_MACHINE.ini")));
    EXPECT_FALSE(store.openKey(gameKey, true));
    EXPECT_FALSE(store.keyExists(gameKey));
    EXPECT_FALSE(store.deleteKey(gameKey));
}

// A line the reader could not take (a hand-edit slip) is no failure of the
// write that follows; only a write that did not reach the file is. (A file
// that is not text at all is refused unread: settingsfile_test.cpp.)
TEST_F(SettingsStoreTest, OnlyAWriteThatFailedIsReported)
{
    struct Case {
        const char* name;
        QByteArray content;
    };
    // Each starting state runs twice: once with a folder that can be written, and once with the
    // folder swapped for a file before the write.
    const Case cases[] = {
        {"no file", QByteArray()},
        {"a good file", "[software]\n.key=true\n"},
        {"a line without =", "[software]\n.key=true\nslip\n"},
    };
    for (const Case& c : cases) {
        for (const bool writable : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (writable ? ", writable" : ", blocked"));
            QTemporaryDir folder;
            const QString ini = folder.filePath(QStringLiteral("korvelan/HKEY_LOCAL_MACHINE.ini"));
            ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("korvelan")));
            // For the no file case nothing is written, so the store starts empty.
            if (!c.content.isEmpty()) {
                QFile file(ini);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(c.content);
            }
            SettingsStore store(ini);
            ASSERT_TRUE(store.openKey(gameKey, true));
            store.writeInteger(QStringLiteral("up"), 87);
            store.writeString(QStringLiteral("skin"), QStringLiteral("/my skins/a, b=\"c\".bmp"));
            if (!writable) {
                // The folder gives way to a plain file, which even root cannot write into.
                ASSERT_TRUE(QDir(folder.path()).rename(QStringLiteral("korvelan"), QStringLiteral("away")));
                QFile blocker(folder.filePath(QStringLiteral("korvelan")));
                ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            }
            // closeKey returns true exactly when the file was written, even when the file it read
            // had a line it could not parse.
            EXPECT_EQ(store.closeKey(), writable);
            if (writable) {
                SettingsStore again(ini);
                // A fresh store reads back what closeKey wrote, including a string with commas, =
                // and quotes.
                ASSERT_TRUE(again.openKeyForReading(gameKey));
                EXPECT_EQ(again.readInteger(QStringLiteral("up")), 87);
                EXPECT_EQ(again.readString(QStringLiteral("skin")), QStringLiteral("/my skins/a, b=\"c\".bmp"));
                EXPECT_TRUE(again.deleteKey(gameKey));
            }
        }
    }
}

TEST(SettingsStoreDefaultFile, LiesUnderTheUsersConfigurationFolder)
{
    QTemporaryDir config;
    // qgetenv gives a null array when the variable is unset, which lets the end of the test tell
    // unset from empty and restore the right one.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // defaultFile follows XDG_CONFIG_HOME and adds a fixed subfolder and file name.
    EXPECT_EQ(SettingsStore::defaultFile(), config.path() + QStringLiteral("/korvelan/HKEY_LOCAL_MACHINE.ini"));
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
