// The uninstaller's steps with stand-ins for what cannot fail on purpose
// here: a store that refuses to delete and a file deleter that refuses.

#include <set>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "settingsstore.h"
#include "uninstaller.h"

namespace {

// deleteKey always fails, which makes the "cannot delete data" line reachable. Everything else is
// the real store.
class RefusingStore : public SettingsStore {
public:
    using SettingsStore::SettingsStore;
    bool deleteKey(const QString&) override { return false; }
};

// What sits at a program file's path before the run: nothing, an empty file, or a folder of that
// name.
enum class Entry { missing, file, folder };

// keyPresent seeds the key, and storeRefuses picks RefusingStore. game, editor and help follow the
// order of uninstall::programFiles(). Each line field is a pattern, or `deleted` for the file's
// own success line.
struct Scenario {
    const char* label;
    bool keyPresent;
    bool storeRefuses;
    Entry game, editor, help;
    std::set<QString> refusedFiles;  // names the deleter will not delete
    const char* keyLine;
    const char* gameLine;  // "%1" stands for the file's full path
    const char* editorLine;
    const char* helpLine;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.label; }

// At the loop that builds want, nullptr selects programFiles[i].deletedLine instead of a pattern.
const char* const deleted = nullptr;  // the file's own success line

class UninstallerSteps : public ::testing::TestWithParam<Scenario> {};

TEST_P(UninstallerSteps, ReportTheirOutcomeLineByLine)
{
    const Scenario& s = GetParam();
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    // The store is given this file directly, so no environment variable is involved here.
    const QString ini = dir.filePath(QStringLiteral("HKEY_LOCAL_MACHINE.ini"));
    if (s.keyPresent) {
        SettingsStore seed(ini);
        ASSERT_TRUE(seed.openKey(uninstall::settingsKey, true));
        seed.writeInteger(QStringLiteral("up"), 38);
        ASSERT_TRUE(seed.closeKey());
    }
    // These arrays are indexed in step with uninstall::programFiles(), one slot per file, in
    // report order.
    const Entry entries[] = {s.game, s.editor, s.help};
    const char* const expected[] = {s.gameLine, s.editorLine, s.helpLine};
    const auto& programFiles = uninstall::programFiles();
    for (std::size_t i = 0; i < programFiles.size(); ++i) {
        const QString path = folder + programFiles[i].name;
        // Opening with WriteOnly creates an empty file.
        if (entries[i] == Entry::file) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        } else if (entries[i] == Entry::folder) {
            ASSERT_TRUE(QDir().mkdir(path));
        }
    }

    std::unique_ptr<SettingsStore> store =
        s.storeRefuses ? std::make_unique<RefusingStore>(ini) : std::make_unique<SettingsStore>(ini);
    QStringList asked;
    // The deleter records every path it is asked to delete, refuses by bare file name, and
    // otherwise really removes the file, so "deleted" cases leave nothing behind.
    const uninstall::FileDeleter deleter = [&](const QString& path) {
        asked << path;
        if (s.refusedFiles.count(QFileInfo(path).fileName()))
            return false;
        return QFile::remove(path);
    };
    QStringList lines;
    uninstall::run(*store, folder, deleter, [&](const QString& line) { lines << line; });

    // The same report as the program prints, but split into lines without their newlines; three
    // empty strings stand for the blank lines before the footer.
    QStringList want = {QStringLiteral("Uninstalling 'Tarnholt 7.0' "), QString(31, QLatin1Char('-')),
                        QString::fromLatin1(s.keyLine)};
    QStringList wantAsked;
    for (std::size_t i = 0; i < programFiles.size(); ++i) {
        const QString path = folder + programFiles[i].name;
        // For example, fileRefused with a path ending in Tarnholt7 gives "ERROR. Can not delete
        // file " followed by that path.
        want << (expected[i] ? QString::fromLatin1(expected[i]).arg(path) : programFiles[i].deletedLine);
        // Missing entries and folders must never reach the deleter.
        if (entries[i] == Entry::file)
            wantAsked << path;
    }
    want << QString() << QString() << QString() << QStringLiteral("Delete this utility manually")
         << QString(76, QLatin1Char('-')) << QStringLiteral("Press 'ENTER' to exit");
    EXPECT_EQ(lines, want);
    // Only existing files are deleted, each once, in the order of the report.
    EXPECT_EQ(asked, wantAsked);
}

const char* const keyDeleted = "Registration data has been deleted successfully";
const char* const keyMissing = "Can not find data in system registry";
const char* const keyRefused = "ERROR. Can not delete data from system registry";
const char* const fileMissing = "Can not find file %1";
const char* const fileRefused = "ERROR. Can not delete file %1";

// The name generator uses each label, so labels must be unique and consist only of letters, digits
// and underscores, as gtest requires of test names.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, UninstallerSteps,
    ::testing::Values(
        Scenario{"everything_there", true, false, Entry::file, Entry::file, Entry::file, {},
                 keyDeleted, deleted, deleted, deleted},
        Scenario{"nothing_there", false, false, Entry::missing, Entry::missing, Entry::missing, {},
                 keyMissing, fileMissing, fileMissing, fileMissing},
        Scenario{"key_cannot_be_deleted", true, true, Entry::file, Entry::file, Entry::file, {},
                 keyRefused, deleted, deleted, deleted},
        Scenario{"game_cannot_be_deleted", true, false, Entry::file, Entry::file, Entry::file, {"Tarnholt7"},
                 keyDeleted, fileRefused, deleted, deleted},
        Scenario{"nothing_can_be_deleted", true, true, Entry::file, Entry::file, Entry::file,
                 {"Tarnholt7", "cavedraft2", "Tarnholt7.hlp"}, keyRefused, fileRefused, fileRefused, fileRefused},
        Scenario{"folders_named_like_files", false, false, Entry::folder, Entry::file, Entry::folder, {},
                 keyMissing, fileMissing, deleted, fileMissing},
        Scenario{"only_the_help_file", false, false, Entry::missing, Entry::missing, Entry::file, {},
                 keyMissing, fileMissing, fileMissing, deleted}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.label); });

TEST(UninstallerSettingsStep, AStoreThatCannotBeWrittenCountsAsNoKey)
{
    // Its folder is a plain file, so nothing there can be changed.
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The file's folder is the plain file blocker. removeSettingsKey must then answer keyMissing,
    // not the refusal line.
    SettingsStore store(dir.filePath(QStringLiteral("blocker/HKEY_LOCAL_MACHINE.ini")));
    EXPECT_EQ(uninstall::removeSettingsKey(store), QString::fromLatin1(keyMissing));
}

TEST(UninstallerSettingsStep, DeletesTheSubkeysAndKeepsTheParentsAndNeighbours)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("HKEY_LOCAL_MACHINE.ini"));
    // The same key as parentKey in the program test. Its sibling 6.0 holds a value that must
    // survive.
    const QString parent = QStringLiteral("\\software\\korvelan\\soft\\Tarnholt");
    {
        SettingsStore seed(ini);
        ASSERT_TRUE(seed.openKey(uninstall::settingsKey + QStringLiteral("\\sub\\subsub"), true));
        ASSERT_TRUE(seed.openKey(parent + QStringLiteral("\\6.0"), true));
        seed.writeInteger(QStringLiteral("up"), 38);
        ASSERT_TRUE(seed.closeKey());
    }
    SettingsStore store(ini);
    EXPECT_EQ(uninstall::removeSettingsKey(store), QString::fromLatin1(keyDeleted));
    // A fresh store reads the file after removal, so the checks see what was written rather than
    // store's own state.
    SettingsStore after(ini);
    EXPECT_FALSE(after.keyExists(uninstall::settingsKey));
    EXPECT_TRUE(after.keyExists(parent));
    ASSERT_TRUE(after.openKey(parent + QStringLiteral("\\6.0"), false));
    EXPECT_EQ(after.readInteger(QStringLiteral("up")), 38);
}

}  // namespace
