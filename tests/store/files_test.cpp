/*
 * Tests the files helpers against a temporary folder, then programFolder. The fixture makes files
 * and folders by name and reads a file back, giving "<unreadable>" when it cannot be opened so
 * that a missing file differs from an empty one. The cases check several rules. The file checks
 * tell files from folders. Listing and reading take only regular files, and readFile has an
 * inclusive size cap. writeFile either replaces a file whole or leaves the old one and no other
 * file behind.
 */
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files.h"
#include "filesizelimit.h"
#include "programfolder.h"

namespace {

class FilesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    void makeFile(const QString& name, const QByteArray& content = "x")
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void makeFolder(const QString& name) { ASSERT_TRUE(QDir(dir.path()).mkdir(name)); }

    QByteArray contentOf(const QString& name)
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir dir;
};

TEST_F(FilesTest, AFolderIsNoFileAndAFileIsNoFolder)
{
    makeFile(QStringLiteral("Tarnholt7"));
    makeFolder(QStringLiteral("levels"));
    EXPECT_TRUE(files::fileExists(path(QStringLiteral("Tarnholt7"))));
    EXPECT_FALSE(files::fileExists(path(QStringLiteral("levels"))));
    EXPECT_FALSE(files::fileExists(path(QStringLiteral("missing"))));
    // An empty path counts as neither a file nor a folder.
    EXPECT_FALSE(files::fileExists(QString()));
    EXPECT_TRUE(files::folderExists(path(QStringLiteral("levels"))));
    EXPECT_FALSE(files::folderExists(path(QStringLiteral("Tarnholt7"))));
    EXPECT_FALSE(files::folderExists(path(QStringLiteral("missing"))));
    EXPECT_FALSE(files::folderExists(QString()));
}

TEST_F(FilesTest, CreateFolderMakesOneLevelOnly)
{
    EXPECT_TRUE(files::createFolder(path(QStringLiteral("save"))));
    EXPECT_TRUE(files::folderExists(path(QStringLiteral("save"))));
    // A folder that exists already is a failure, and no missing parent folder is made.
    EXPECT_FALSE(files::createFolder(path(QStringLiteral("save"))));
    EXPECT_FALSE(files::createFolder(path(QStringLiteral("a/b"))));
    EXPECT_FALSE(files::folderExists(path(QStringLiteral("a"))));
}

TEST_F(FilesTest, DeleteFileRemovesFilesButNeverFolders)
{
    makeFile(QStringLiteral("cavedraft2"));
    makeFolder(QStringLiteral("Tarnholt7.hlp"));
    EXPECT_TRUE(files::deleteFile(path(QStringLiteral("cavedraft2"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("cavedraft2"))));
    EXPECT_FALSE(files::deleteFile(path(QStringLiteral("cavedraft2"))));
    // A folder is refused even when its name looks like a file's.
    EXPECT_FALSE(files::deleteFile(path(QStringLiteral("Tarnholt7.hlp"))));
    EXPECT_TRUE(files::folderExists(path(QStringLiteral("Tarnholt7.hlp"))));
}

TEST_F(FilesTest, ListFolderMatchesTheMaskSortsIgnoringCaseAndSkipsHiddenAndFolders)
{
    // Besides the names that differ in case, the list holds a dot file, a name that is only the
    // extension and a folder that matches the mask. None of these three may be listed, while
    // gamma.HVK is, so the mask's case is ignored.
    for (const char* name : {"beta.hvk", "Alpha.hvk", "gamma.HVK", ".hidden.hvk", "alpha2.hvk", "level1.bmp", "hvk"})
        makeFile(QString::fromLatin1(name));
    makeFolder(QStringLiteral("delta.hvk"));
    EXPECT_EQ(files::listFolder(dir.path(), QStringLiteral("*.hvk")),
              QStringList({"Alpha.hvk", "alpha2.hvk", "beta.hvk", "gamma.HVK"}));
    EXPECT_EQ(files::listFolder(dir.path(), QStringLiteral("*.bmp")), QStringList({"level1.bmp"}));
    EXPECT_EQ(files::listFolder(path(QStringLiteral("missing")), QStringLiteral("*.bmp")), QStringList());
}

TEST_F(FilesTest, NamesDifferingOnlyInCaseKeepAFixedOrder)
{
    for (const char* name : {"b.bmp", "B.bmp", "a.bmp"})
        makeFile(QString::fromLatin1(name));
    // Between names that are equal but for case, the upper-case one comes first.
    EXPECT_EQ(files::listFolder(dir.path(), QStringLiteral("*.bmp")), QStringList({"a.bmp", "B.bmp", "b.bmp"}));
}

TEST_F(FilesTest, ReadFileGivesTheWholeContentOrNothing)
{
    // The length is given, so the zero byte and the bytes after it stay in the content.
    const QByteArray content("HVK\0\x01\xff tail", 11);
    makeFile(QStringLiteral("game.hvk"), content);
    makeFile(QStringLiteral("empty.hvk"), QByteArray());
    makeFolder(QStringLiteral("folder.hvk"));
    EXPECT_EQ(files::readFile(path(QStringLiteral("game.hvk")), 100), content);
    EXPECT_EQ(files::readFile(path(QStringLiteral("empty.hvk")), 100), QByteArray());
    // A missing file or a folder gives nullopt, unlike an empty file, which gives empty content.
    EXPECT_EQ(files::readFile(path(QStringLiteral("missing.hvk")), 100), std::nullopt);
    EXPECT_EQ(files::readFile(path(QStringLiteral("folder.hvk")), 100), std::nullopt);
}

// Only regular files, links to them included, are listed and read under a
// size limit; a device behind a link never ends, a pipe may never answer.
TEST_F(FilesTest, OnlyRegularFilesAreListedAndReadUnderALimit)
{
    constexpr std::size_t limit = 100;
    // The cap is inclusive: exactly 100 bytes are read, while 101 are refused.
    makeFile(QStringLiteral("small.hvk"), QByteArray(qsizetype(limit), 'x'));
    makeFile(QStringLiteral("large.hvk"), QByteArray(qsizetype(limit) + 1, 'x'));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("small.hvk")), path(QStringLiteral("link.hvk"))));
    // Besides a link to a regular file, links to a character device and to nothing, a named pipe
    // and a folder all carry the .hvk extension.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero.hvk"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("gone")), path(QStringLiteral("dangling.hvk"))));
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("pipe.hvk"))).constData(), 0600), 0);
    makeFolder(QStringLiteral("folder.hvk"));

    // large.hvk is listed although it cannot be read: listing goes by the kind of file, not its
    // size.
    EXPECT_EQ(files::listFolder(dir.path(), QStringLiteral("*.hvk")),
              QStringList({"large.hvk", "link.hvk", "small.hvk"}));
    struct Case {
        const char* name;
        bool read;
    };
    const Case cases[] = {
        {"small.hvk", true}, {"link.hvk", true},     {"large.hvk", false},  {"zero.hvk", false},
        {"pipe.hvk", false}, {"dangling.hvk", false}, {"folder.hvk", false}, {"missing.hvk", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArray> content = files::readFile(path(QString::fromLatin1(c.name)), limit);
        EXPECT_EQ(content.has_value(), c.read);
        if (content) {
            EXPECT_EQ(std::size_t(content->size()), limit);
        }
    }
}

TEST_F(FilesTest, WriteFileCreatesAndReplaces)
{
    EXPECT_TRUE(files::writeFile(path(QStringLiteral("game.hvk")), "first, longer content"));
    EXPECT_EQ(contentOf(QStringLiteral("game.hvk")), "first, longer content");
    // The shorter second content leaves none of the first one's tail behind.
    EXPECT_TRUE(files::writeFile(path(QStringLiteral("game.hvk")), "second"));
    EXPECT_EQ(contentOf(QStringLiteral("game.hvk")), "second");
    // A missing parent folder or a folder in the file's place makes the write fail.
    EXPECT_FALSE(files::writeFile(path(QStringLiteral("missing/game.hvk")), "x"));
    makeFolder(QStringLiteral("folder.hvk"));
    EXPECT_FALSE(files::writeFile(path(QStringLiteral("folder.hvk")), "x"));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWhole)
{
    makeFile(QStringLiteral("game.hvk"), "old content");
    // A large content fails while it is written, a small one (held in the
    // file's buffer) only when it is flushed.
    const bool written = underFileSizeLimit(4096, [&] {
        return files::writeFile(path(QStringLiteral("game.hvk")), QByteArray(100000, 'n'));
    });
    const bool smallWritten = underFileSizeLimit(4096, [&] {
        return files::writeFile(path(QStringLiteral("game.hvk")), QByteArray(9000, 's'));
    });

    EXPECT_FALSE(written);
    EXPECT_FALSE(smallWritten);
    EXPECT_EQ(contentOf(QStringLiteral("game.hvk")), "old content");
    // Hidden entries are listed as well, so no leftover file of any name may remain beside
    // game.hvk.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"game.hvk"}));
}

TEST(ProgramFolder, EndsWithOneSeparator)
{
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/opt/tarnholt")), QStringLiteral("/opt/tarnholt/"));
    // A separator is added only when missing, so "/" stays as it is and an empty path stays empty.
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/opt/tarnholt/")), QStringLiteral("/opt/tarnholt/"));
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(withTrailingSeparator(QString()), QString());
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable)
{
    int argc = 1;
    char name[] = "store_tests";
    char* argv[] = {name, nullptr};
    // QCoreApplication is built before programFolder is called; argc and argv are locals that
    // outlive it.
    QCoreApplication app(argc, argv);
    const QString folder = programFolder();
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    // The test binary itself, named store_tests, must lie in the folder found.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("store_tests"))) << folder.toStdString();
}

}  // namespace
