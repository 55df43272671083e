// The settings file as a person keeps it: edits change only their own lines,
// a Latin-1 file is read and stays Latin-1, and every read is of the bytes
// on the disk now.

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "initext.h"
#include "settingsstore.h"

namespace {

const QString gameKey = QStringLiteral("\\software\\korvelan\\soft\\Tarnholt\\7.0");
const QString game = QStringLiteral("software/korvelan/soft/Tarnholt/7.0/");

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

// Each edit changes the text it shows and nothing else: comments, blank
// lines, foreign sections and the player's layout stay where they are.
TEST(IniText, EditsChangeOnlyTheirOwnLines)
{
    using iniescape::Encoding;
    struct Case {
        const char* name;
        QByteArray before;
        Encoding encoding;
        std::function<void(IniText&)> edit;
        QByteArray after;
    };
    const QByteArray person = "; my keys\n"
                              "[software\\korvelan\\soft\\Tarnholt\\7.0]\n"
                              "up = dword:00000057   ; W\n"
                              "\n"
                              "# left alone\n"
                              "skin=sz:<none>\n"
                              "[other]\n"
                              "x=@Rect(1 2 3 4)\n";
    const Case cases[] = {
        {"a value changes in place, its comment stays", person, Encoding::utf8,
         [](IniText& t) { t.setValue(game + "up", "dword:00000026"); },
         QByteArray(person).replace("dword:00000057", "dword:00000026")},
        {"a value that reads the same keeps its spelling", person, Encoding::utf8,
         [](IniText& t) { t.setValue(game + "up", "dword:00000057"); }, person},
        {"a new value goes after the last of its group", person, Encoding::utf8,
         [](IniText& t) { t.setValue(game + "down", "dword:00000053"); },
         QByteArray(person).replace("skin=sz:<none>\n", "skin=sz:<none>\ndown=dword:00000053\n")},
        {"a new group is a section of its own at the end", person, Encoding::utf8,
         [](IniText& t) { t.setValue("fresh/key/value", "1"); }, person + "\n[fresh\\key]\nvalue=1\n"},
        {"a removed key takes its lines, and its section line when nothing else is left", person,
         Encoding::utf8, [](IniText& t) { t.remove("software"); },
         "; my keys\n[software\\korvelan\\soft\\Tarnholt\\7.0]\n\n# left alone\n[other]\nx=@Rect(1 2 3 4)\n"},
        {"an emptied section goes", "[a]\nk=1\n\n[b]\nk=2\n", Encoding::utf8,
         [](IniText& t) { t.remove("a"); }, "[b]\nk=2\n"},
        {"the old layout of one section gets its new values there",
         "[software]\nkorvelan\\soft\\Tarnholt\\7.0\\.key=true\nkorvelan\\soft\\Tarnholt\\7.0\\up=dword:00000026\n",
         Encoding::utf8, [](IniText& t) { t.setValue(game + "skin", "sz:/home/p/ä.bmp"); },
         "[software]\nkorvelan\\soft\\Tarnholt\\7.0\\.key=true\nkorvelan\\soft\\Tarnholt\\7.0\\up=dword:00000026\n"
         "korvelan\\soft\\Tarnholt\\7.0\\skin=sz:/home/p/\xc3\xa4.bmp\n"},
        {"a Latin-1 file gets escapes, never UTF-8", "; sch\xf6n\r\n[a]\r\nk=1\r\n", Encoding::latin1,
         [](IniText& t) { t.setValue("a/skin", QString::fromUtf8("/ä/Скин")); },
         "; sch\xf6n\r\n[a]\r\nk=1\r\nskin=/\\xe4/\\x421\\x43a\\x438\\x43d\r\n"},
        {"a file without a last line end", "[a]\nk=1", Encoding::utf8, [](IniText& t) { t.setValue("a/j", "2"); },
         "[a]\nk=1\nj=2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniText text(c.before, c.encoding);
        c.edit(text);
        EXPECT_EQ(text.bytes(), c.after);
        // What the edit wrote reads back as the edited tree.
        EXPECT_EQ(IniText(text.bytes(), c.encoding).tree().values(), text.tree().values());
    }
}

// A last line left open (a quote never closed, a '\\' at the very end)
// would take in whatever is added after it; it is closed first, in a way
// that keeps its value.
TEST(IniText, ALastLineLeftOpenKeepsItsValueAndTakesInNothing)
{
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {"open quote", "[a]\nk=\"open [", "[a]\nk=\"open [\"\n\n[b]\nx=1\n"},
        {"backslash at the end", "[a]\nk=v \\", "[a]\nk=v \\ \n\n[b]\nx=1\n"},
        {"backslash at the end in quotes", "[a]\nk=\"v\\", "[a]\nk=\"v\\ \"\n\n[b]\nx=1\n"},
        {"open quote in a section line", "[a]\nk=1\n[\"c", "[a]\nk=1\n[\"c\"\n\n[b]\nx=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsTree before = IniText(c.before, iniescape::Encoding::utf8).tree();
        IniText text(c.before, iniescape::Encoding::utf8);
        text.setValue(QStringLiteral("b/x"), QStringLiteral("1"));
        EXPECT_EQ(text.bytes(), c.after);
        SettingsTree expected = before;
        expected.setValue(QStringLiteral("b/x"), QStringLiteral("1"));
        EXPECT_EQ(IniText(text.bytes(), iniescape::Encoding::utf8).tree().values(), expected.values());
    }
}

// The reader takes the lines as QSettings does: what it reads from odd,
// hand-made lines is what QSettings reads from them.
TEST(IniText, ReadsAsQSettingsReads)
{
    const QByteArray text = "\xef\xbb\xbfroot=1\n"
                            "  ; comment = no value\n"
                            "[General]\n"
                            "top = \"quoted; not a comment\"  \n"
                            "[%General]\n"
                            "own=general\n"
                            "[a%20b\\c]\n"
                            "d\\e=one, two ,\"three\"\n"
                            "spaces =  kept \\t  \n"
                            "multi=\"line one\n"
                            "line two\"\n"
                            "cont=first\\\n"
                            "second\n"
                            "esc=\\x41\\102\\n\\q\n"
                            "inline=value;comment\n"
                            "dup=first\n"
                            "dup=second\n"
                            "at=@@at\n"
                            "noequals\n"
                            "typed=@Rect(1 2 3 4)\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.ini"));
    writeContent(path, text);
    const QSettings qt(path, QSettings::IniFormat);
    const SettingsTree ours = IniText(text, iniescape::Encoding::utf8).tree();
    QStringList keys = qt.allKeys();
    keys.sort();
    EXPECT_EQ(QStringList(ours.values().keys()), keys);
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        const QVariant theirs = qt.value(key);
        if (theirs.typeId() == QMetaType::QString || theirs.typeId() == QMetaType::QStringList)
            EXPECT_EQ(ours.value(key), theirs);
        else
            EXPECT_NE(ours.value(key).typeId(), QMetaType::QString);  // a typed form is no string for us
    }
}

// A settings file saved by an old editor in Latin-1, with a comment and the
// player's WASD keys: the keys are read, and a close keeps the comment and
// the file's bytes where nothing changed.
TEST(SettingsStoreFile, ALatin1FileIsReadAndKeptAsThePlayerWroteIt)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("HKEY_LOCAL_MACHINE.ini"));
    const QByteArray before = "; Tasten f\xfcr W A S D\n"
                              "[software\\korvelan\\soft\\Tarnholt\\7.0]\n"
                              ".key=true\n"
                              "up=dword:00000057\n"
                              "left=dword:00000041\n"
                              "down=dword:00000053\n"
                              "right=dword:00000044\n"
                              "skin=sz:/home/j\xfcrgen/skins/winter.bmp\n";
    writeContent(ini, before);
    {
        SettingsStore store(ini);
        EXPECT_EQ(store.refusal(), std::nullopt);
        ASSERT_TRUE(store.openKey(gameKey, false));
        EXPECT_EQ(store.readInteger(QStringLiteral("up")), 0x57);
        EXPECT_EQ(store.readInteger(QStringLiteral("right")), 0x44);
        EXPECT_EQ(store.readString(QStringLiteral("skin")), QString::fromUtf8("/home/jürgen/skins/winter.bmp"));
        for (const char* name : {"up", "left", "down", "right"})
            store.writeInteger(QString::fromLatin1(name), *store.readInteger(QString::fromLatin1(name)));
        store.writeString(QStringLiteral("skin"), *store.readString(QStringLiteral("skin")));
        store.writeBool(QStringLiteral("english"), false);
        ASSERT_TRUE(store.closeKey());
    }
    EXPECT_EQ(contentOf(ini), before + "english=dword:00000000\n");
}

// Every store reads the file as it is now: rewrites of the same size within
// the same instant are never taken for the file read before.
TEST(SettingsStoreFile, EveryReadIsOfTheFileAsItIsNow)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("HKEY_LOCAL_MACHINE.ini"));
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        writeContent(ini, QStringLiteral("[software\\korvelan\\soft\\Tarnholt\\7.0]\n.key=true\nup=dword:%1\n")
                              .arg(i, 8, 16, QLatin1Char('0'))
                              .toLatin1());
        SettingsStore store(ini);
        ASSERT_TRUE(store.openKeyForReading(gameKey));
        ASSERT_EQ(store.readInteger(QStringLiteral("up")), i);
    }
}

}  // namespace
