// The built uninstaller, run as a user would: copied into a folder of its
// own beside the files it removes, started from another working folder, with
// the settings file of a throwaway configuration folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "immutablefile.h"
#include "settingsstore.h"
#include "uninstaller.h"

namespace {

// Named as the parent of the settings key; installGame writes a value here, and the first test
// checks that the value survives the uninstall.
const QString parentKey = QStringLiteral("\\software\\korvelan\\soft\\Tarnholt");

// What run collects. exitCode stays -1 when the program does not start, does not finish within the
// wait, or does not exit normally, so every check against 0 fails in each of those cases.
struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Each test gets three fresh temporary folders. install holds the copied program and the files it
// removes. work is the working folder and holds files of the same names. config stands in as
// XDG_CONFIG_HOME, so the settings file lands under it.
class UninstallProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid() && work.isValid() && config.isValid());
        // The program reports its folder as the system resolves it.
        folder = QDir(install.path()).canonicalPath() + QLatin1Char('/');
        // The program sits inside folder, so the files it removes are its neighbours. The trailing
        // slash on folder lets names be appended directly, as in folder + file.name and the
        // "%1cavedraft2" patterns.
        program = folder + QStringLiteral("Uninstall");
        // QFile::copy will not overwrite an existing file; the fresh install folder never has one.
        ASSERT_TRUE(QFile::copy(QStringLiteral(UNINSTALL_PROGRAM), program));
    }

    // The tests open this file with SettingsStore, and the program reaches it through the
    // XDG_CONFIG_HOME that run sets; the first test's checks after a run depend on both meaning
    // the same file.
    QString iniFile() const { return config.filePath(QStringLiteral("korvelan/HKEY_LOCAL_MACHINE.ini")); }

    // A failed ASSERT here only returns from this helper, and the calling test goes on.
    void makeFile(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("content");
    }

    // Creates every program file in both folders, plus three subfolders that each hold a file that
    // must be kept. It writes values under settingsKey, adds a subkey two levels below it, and
    // puts a value in parentKey.
    void installGame()
    {
        for (const auto& file : uninstall::programFiles()) {
            makeFile(folder + file.name);
            // Same names in the working folder, which must stay.
            makeFile(work.filePath(file.name));
        }
        for (const char* sub : {"levels", "skins", "save"}) {
            ASSERT_TRUE(QDir(folder).mkdir(QString::fromLatin1(sub)));
            makeFile(folder + QString::fromLatin1(sub) + QStringLiteral("/kept.bmp"));
        }
        SettingsStore store(iniFile());
        ASSERT_TRUE(store.openKey(uninstall::settingsKey, true));
        store.writeInteger(QStringLiteral("up"), 38);
        store.writeBool(QStringLiteral("english"), true);
        store.writeString(QStringLiteral("skin"), QStringLiteral("<none>"));
        // This deeper subkey makes the key non-empty below, so its removal must take subkeys too.
        ASSERT_TRUE(store.openKey(uninstall::settingsKey + QStringLiteral("\\extra\\deeper"), true));
        // Opened with false, since creating the subkey above already made it.
        ASSERT_TRUE(store.openKey(parentKey, false));
        store.writeString(QStringLiteral("kept"), QStringLiteral("yes"));
        ASSERT_TRUE(store.closeKey());
    }

    // Runs the program to its end; `input` is what the user types, and the
    // input ends after it.
    Outcome run(const QByteArray& input)
    {
        // The copied system environment keeps whatever the program needs to start, and only the
        // settings location is redirected.
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        process.setProcessEnvironment(env);
        // A program that resolved names against its working folder, instead of its own folder,
        // would delete the files in work, and the checks on them would fail.
        process.setWorkingDirectory(work.path());
        process.start(program, {});
        Outcome outcome;
        if (!process.waitForStarted())
            return outcome;
        process.write(input);
        // Closing stdin gives the program end of input, so its final wait ends even when input is
        // empty.
        process.closeWriteChannel();
        if (!process.waitForFinished(30000))
            return outcome;
        // exitCode() means nothing after a crash, so a crash is mapped to -1.
        outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        outcome.out = process.readAllStandardOutput();
        outcome.err = process.readAllStandardError();
        return outcome;
    }

    // The whole output, with "%1" in a line standing for the folder.
    QByteArray report(const char* keyLine, const char* game, const char* editor, const char* help) const
    {
        // The header keeps its trailing space before the newline, and it is matched byte for byte.
        QString text = QStringLiteral("Uninstalling 'Tarnholt 7.0' \n") + QString(31, QLatin1Char('-'))
                       + QStringLiteral("\n");
        for (const char* line : {keyLine, game, editor, help})
            text += QString::fromLatin1(line).arg(folder) + QLatin1Char('\n');
        // The three newlines after the fourth line give three empty lines before the footer.
        text += QStringLiteral("\n\n\nDelete this utility manually\n") + QString(76, QLatin1Char('-'))
                + QStringLiteral("\nPress 'ENTER' to exit\n");
        return text.toUtf8();
    }

    // QTemporaryDir removes each folder when the fixture is destroyed.
    QTemporaryDir install, work, config;
    QString folder, program;
};

TEST_F(UninstallProgram, RemovesKeyAndFilesBesideItselfThenASecondRunFindsNothing)
{
    installGame();

    // The single newline answers the "Press 'ENTER'" prompt.
    const Outcome first = run("\n");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.err, QByteArray());
    EXPECT_EQ(first.out, report("Registration data has been deleted successfully",
                                "The game 'Tarnholt 7.0' has been deleted successfully",
                                "Level editor utility has been deleted successfully",
                                "Help file has been deleted successfully"));
    for (const auto& file : uninstall::programFiles()) {
        EXPECT_FALSE(QFile::exists(folder + file.name)) << file.name.toStdString();
        EXPECT_TRUE(QFile::exists(work.filePath(file.name))) << file.name.toStdString();
    }
    // The program leaves itself in place, which is why the report ends by asking the user to
    // delete it.
    EXPECT_TRUE(QFile::exists(program));
    for (const char* kept : {"levels/kept.bmp", "skins/kept.bmp", "save/kept.bmp"})
        EXPECT_TRUE(QFile::exists(folder + QString::fromLatin1(kept))) << kept;
    {
        SettingsStore store(iniFile());
        EXPECT_FALSE(store.keyExists(uninstall::settingsKey));
        ASSERT_TRUE(store.openKey(parentKey, false));
        EXPECT_EQ(store.readString(QStringLiteral("kept")), QStringLiteral("yes"));
    }

    // A second run on the same folder finds neither the key nor any file.
    const Outcome second = run("\n");
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.out, report("Can not find data in system registry", "Can not find file %1Tarnholt7",
                                 "Can not find file %1cavedraft2", "Can not find file %1Tarnholt7.hlp"));
}

TEST_F(UninstallProgram, AFolderNamedLikeAFileCountsAsMissing)
{
    installGame();
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("cavedraft2")));
    // A folder now sits where cavedraft2 was. The run must report it as missing and leave it,
    // while the other files are still deleted.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("cavedraft2")));

    const Outcome outcome = run("\n");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, report("Registration data has been deleted successfully",
                                  "The game 'Tarnholt 7.0' has been deleted successfully",
                                  "Can not find file %1cavedraft2", "Help file has been deleted successfully"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("cavedraft2")).isDir());
}

TEST_F(UninstallProgram, AFileThatCannotBeDeletedIsReportedAndTheOthersAreStillHandled)
{
    installGame();
    const QString game = folder + QStringLiteral("Tarnholt7");
    // If the file cannot be made undeletable, the test is skipped rather than failed.
    if (!setImmutable(game, true))
        GTEST_SKIP() << "cannot make a file undeletable here";
    const Outcome outcome = run("\n");
    // The flag is cleared before any check, so that it happens whatever the checks find and the
    // temporary folder can be removed.
    setImmutable(game, false);

    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, report("Registration data has been deleted successfully",
                                  "ERROR. Can not delete file %1Tarnholt7",
                                  "Level editor utility has been deleted successfully",
                                  "Help file has been deleted successfully"));
    EXPECT_TRUE(QFile::exists(game));
}

// Nothing is installed, and the input is empty. The run must still end with exit 0 on end of input
// and must not create a settings file or folder.
TEST_F(UninstallProgram, TheEndOfInputEndsTheWaitAndNothingIsCreatedWithoutSettings)
{
    const Outcome outcome = run(QByteArray());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, report("Can not find data in system registry", "Can not find file %1Tarnholt7",
                                  "Can not find file %1cavedraft2", "Can not find file %1Tarnholt7.hlp"));
    // QDir::Hidden also counts dot-files, so the folder must be completely empty.
    EXPECT_EQ(QDir(config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST_F(UninstallProgram, WaitsForEnterAfterTheReport)
{
    installGame();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(work.path());
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted());
    QByteArray out;
    // Output can arrive in pieces, so it is collected until the prompt ends it; the loop stops if
    // 30 s pass with no new data.
    while (!out.endsWith("Press 'ENTER' to exit\n") && process.waitForReadyRead(30000))
        out += process.readAllStandardOutput();
    ASSERT_TRUE(out.endsWith("Press 'ENTER' to exit\n")) << out.constData();
    // The report is complete and the files are gone, but the program waits.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Tarnholt7")));
    // Still running after 300 ms shows the program is blocked on stdin, not exiting on its own.
    EXPECT_FALSE(process.waitForFinished(300));
    process.write("\n");
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

}  // namespace
