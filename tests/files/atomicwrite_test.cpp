#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "atomicwrite.h"
#include "scratchfolder.h"

namespace {

namespace fs = std::filesystem;
using Step = FileWrite::Step;

// The step the injected calls let fail, with the errno they give.
Step failing = Step::none;
int failingCode = 0;

template <class Call>
auto failAt(Step step, Call call)
{
    if (failing != step) return call();
    errno = failingCode;
    return decltype(call())(-1);
}

const FileCalls injected{
    [](const char* p, int f, mode_t m) { return failAt(Step::create, [&] { return ::open(p, f, m); }); },
    // A write that fails takes part of the content first, as a disk filling up does.
    [](int fd, const void* d, size_t n) {
        if (failing == Step::write && n > 1) return ::write(fd, d, n / 2);
        return failAt(Step::write, [&] { return ::write(fd, d, n); });
    },
    [](int fd) { return failAt(Step::sync, [&] { return ::fsync(fd); }); },
    // A close that reports a failure still closes the descriptor.
    [](int fd) {
        const int closed = ::close(fd);
        return failAt(Step::close, [&] { return closed; });
    },
    [](const char* a, const char* b) { return failAt(Step::rename, [&] { return ::rename(a, b); }); },
};

class AtomicWriteTest : public ScratchFolder {
protected:
    void TearDown() override
    {
        failing = Step::none;
        ScratchFolder::TearDown();
    }

    std::size_t entries() const { return std::size_t(std::distance(fs::directory_iterator(root), {})); }
};

// Whichever step fails, the old file stays byte for byte, nothing else is
// left in the folder and the failure says its step and its reason.
TEST_F(AtomicWriteTest, AFailureAtAnyStepLeavesTheOldFileAsItWas)
{
    struct Case {
        Step step;
        int code;
        const char* reason;
    };
    const Case cases[] = {
        {Step::create, EACCES, "Permission denied"},     {Step::create, EROFS, "Read-only file system"},
        {Step::write, ENOSPC, "No space left on device"}, {Step::write, EDQUOT, "Disk quota exceeded"},
        {Step::sync, EIO, "Input/output error"},          {Step::sync, ENOSPC, "No space left on device"},
        {Step::close, ENOSPC, "No space left on device"}, {Step::rename, EXDEV, "Invalid cross-device link"},
    };
    const std::string old = "[software]\n.key=true\nup=dword:00000026\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        makeFile("settings.ini", old);
        failing = c.step;
        failingCode = c.code;
        const FileWrite w = writeFileAtomically(at("settings.ini"), std::string(10000, 'n'), injected);
        failing = Step::none;
        EXPECT_EQ(w.failed, c.step);
        EXPECT_EQ(w.code, c.code);
        EXPECT_EQ(w.reason(), c.reason);
        EXPECT_EQ(contentOf("settings.ini"), old);
        EXPECT_EQ(entries(), 1u);
    }
}

TEST_F(AtomicWriteTest, AWriteThatTakesNothingIsAFullDisk)
{
    const FileCalls nothing{
        systemFileCalls().open, [](int, const void*, size_t) -> ssize_t { return 0; }, ::fsync, ::close,
        ::rename};
    makeFile("game.hvk", "old");
    const FileWrite w = writeFileAtomically(at("game.hvk"), "new", nothing);
    EXPECT_EQ(w.failed, Step::write);
    EXPECT_EQ(w.reason(), "No space left on device");
    EXPECT_EQ(contentOf("game.hvk"), "old");
}

TEST_F(AtomicWriteTest, CreatesReplacesAndRefusesWhatIsNoFile)
{
    EXPECT_TRUE(writeFileAtomically(at("game.hvk"), "first, longer content").ok());
    EXPECT_EQ(contentOf("game.hvk"), "first, longer content");
    EXPECT_TRUE(writeFileAtomically(at("game.hvk"), "second").ok());
    EXPECT_EQ(contentOf("game.hvk"), "second");
    EXPECT_TRUE(writeFileAtomically(at("empty.hvk"), "").ok());
    EXPECT_EQ(contentOf("empty.hvk"), "");

    EXPECT_EQ(writeFileAtomically(at("missing/game.hvk"), "x").failed, Step::create);
    fs::create_directory(at("folder.hvk"));
    const FileWrite folder = writeFileAtomically(at("folder.hvk"), "x");
    EXPECT_EQ(folder.failed, Step::rename);
    EXPECT_TRUE(fs::is_directory(at("folder.hvk")));
    EXPECT_EQ(entries(), 3u);
}

// Where the file system has no unnamed files, the file beside is made with
// its short name from the start; either way nothing is left beside.
TEST_F(AtomicWriteTest, WritesAlsoWhereTheFileSystemHasNoUnnamedFiles)
{
    const FileCalls noTmpfile{
        [](const char* p, int f, mode_t m) {
            if ((f & O_TMPFILE) == O_TMPFILE) {
                errno = EOPNOTSUPP;
                return -1;
            }
            return ::open(p, f, m);
        },
        ::write, ::fsync, ::close, ::rename};
    const mode_t before = ::umask(077);
    const bool created = writeFileAtomically(at("game.hvk"), "first", noTmpfile).ok();
    ::umask(before);
    ASSERT_TRUE(created);
    ASSERT_TRUE(writeFileAtomically(at("game.hvk"), "second", noTmpfile).ok());
    EXPECT_EQ(contentOf("game.hvk"), "second");
    struct stat info {};
    ASSERT_EQ(::stat(at("game.hvk").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(entries(), 1u);
}

// A writer killed at any moment, thirty times: the file is always one whole
// content, and after one more write nothing else is in the folder.
TEST_F(AtomicWriteTest, KillsDuringWritesLeaveNothingAfterTheNextWrite)
{
    const std::string first(200000, 'a'), second(300000, 'b');
    ASSERT_TRUE(writeFileAtomically(at("game.hvk"), first).ok());
    for (int kill = 0; kill < 30; ++kill) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int i = 0;; ++i) writeFileAtomically(at("game.hvk"), i % 2 ? first : second);
        }
        ::usleep(useconds_t(1000 + kill * 997 % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string now = contentOf("game.hvk");
        EXPECT_TRUE(now == first || now == second) << "a cut content of " << now.size() << " bytes";
    }
    ASSERT_TRUE(writeFileAtomically(at("game.hvk"), "last").ok());
    EXPECT_EQ(entries(), 1u);
}

// The umask decides a new file's mode; a replaced file keeps its own.
TEST_F(AtomicWriteTest, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsMode)
{
    struct Case {
        mode_t umask;
        int oldMode;  // -1: no file there
        mode_t expected;
    };
    const Case cases[] = {
        {022, -1, 0644},   {077, -1, 0600},   {002, -1, 0664},   {022, 0600, 0600}, {077, 0600, 0600},
        {002, 0600, 0600}, {022, 0644, 0644}, {077, 0644, 0644}, {002, 0644, 0644}, {077, 0666, 0666},
    };
    const mode_t before = ::umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.umask) + " " + std::to_string(c.oldMode));
        fs::remove(at("game.hvk"));
        if (c.oldMode >= 0) {
            makeFile("game.hvk", "old");
            ::chmod(at("game.hvk").c_str(), mode_t(c.oldMode));
        }
        ::umask(c.umask);
        const bool written = writeFileAtomically(at("game.hvk"), "new").ok();
        ::umask(022);
        ASSERT_TRUE(written);
        struct stat info {};
        ASSERT_EQ(::stat(at("game.hvk").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.expected);
        EXPECT_EQ(contentOf("game.hvk"), "new");
    }
    ::umask(before);
}

// A link is written through: its target gets the content in its own folder,
// through a chain of links, relative or absolute; the links stay links.
TEST_F(AtomicWriteTest, ALinkIsWrittenThroughAndStaysALink)
{
    fs::create_directories(at("dotfiles/deep"));
    fs::create_directory(at("config"));
    makeFile("dotfiles/deep/settings.ini", "old");
    ::chmod(at("dotfiles/deep/settings.ini").c_str(), 0600);
    fs::create_symlink("../dotfiles/deep/settings.ini", at("config/middle.ini"));
    fs::create_symlink(at("config/middle.ini"), at("config/settings.ini"));

    ASSERT_TRUE(writeFileAtomically(at("config/settings.ini"), "new").ok());
    EXPECT_TRUE(fs::is_symlink(at("config/settings.ini")));
    EXPECT_TRUE(fs::is_symlink(at("config/middle.ini")));
    EXPECT_EQ(contentOf("dotfiles/deep/settings.ini"), "new");
    EXPECT_EQ(fs::status(at("dotfiles/deep/settings.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(at("config")), {}), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(at("dotfiles/deep")), {}), 1);
}

// A link to nothing, a loop of links and a name no list could show are
// refused before anything is made; the link stays as it was.
TEST_F(AtomicWriteTest, RefusesALinkToNothingALoopAndControlCharacters)
{
    fs::create_symlink(at("gone.tape"), at("dangling.tape"));
    fs::create_symlink(at("b"), at("a"));
    fs::create_symlink(at("a"), at("b"));
    struct Case {
        const char* name;
        Step step;
        const char* reason;
    };
    const Case cases[] = {
        {"dangling.tape", Step::link, "a symbolic link to a file that does not exist"},
        {"a", Step::link, "too many symbolic links"},
        {"new\nline.hvk", Step::name, "the name holds a control character"},
        {"tab\tname.hvk", Step::name, "the name holds a control character"},
        {"esc\x1b" ".hvk", Step::name, "the name holds a control character"},
        {"del\x7f" ".hvk", Step::name, "the name holds a control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileWrite w = writeFileAtomically(at(c.name), "x");
        EXPECT_EQ(w.failed, c.step);
        EXPECT_EQ(w.reason(), c.reason);
    }
    EXPECT_TRUE(fs::is_symlink(at("dangling.tape")));
    EXPECT_EQ(entries(), 3u);
}

// The file beside has a short name of its own, so the longest name the file
// system allows is written; one byte more is the system's refusal.
TEST_F(AtomicWriteTest, EveryNameTheFileSystemAllowsCanBeWritten)
{
    const std::string longest(255 - 4, 'n');
    ASSERT_TRUE(writeFileAtomically(at(longest + ".hvk"), "game").ok());
    EXPECT_EQ(contentOf(longest + ".hvk"), "game");
    ASSERT_TRUE(writeFileAtomically(at(longest + ".hvk"), "again").ok());
    const FileWrite tooLong = writeFileAtomically(at(longest + "n.hvk"), "game");
    EXPECT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.reason(), "File name too long");
    EXPECT_EQ(entries(), 1u);
}

// A file beside left by a killed writer goes at the next write into its
// folder; one a live writer holds locked stays, and so does a user's file
// that only looks alike.
TEST_F(AtomicWriteTest, TheNextWriteRemovesWhatAKilledWriterLeft)
{
    const std::string left = std::string(tempPrefix) + "k1lled00" + std::string(tempSuffix);
    const std::string live = std::string(tempPrefix) + "wr1t1ng0" + std::string(tempSuffix);
    const std::string alike = std::string(tempPrefix) + "mine" + std::string(tempSuffix);
    makeFile(left, "half");
    makeFile(live, "half");
    makeFile(alike, "user's");
    const int holder = ::open(at(live).c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    // The lock is the open file's own, so the writer's open is another one.
    ASSERT_TRUE(writeFileAtomically(at("game.hvk"), "new").ok());
    EXPECT_EQ(contentOf(left), "<missing>");
    EXPECT_EQ(contentOf(live), "half");
    EXPECT_EQ(contentOf(alike), "user's");
    ::close(holder);
    ASSERT_TRUE(writeFileAtomically(at("game.hvk"), "newer").ok());
    EXPECT_EQ(contentOf(live), "<missing>");
    EXPECT_EQ(entries(), 2u);
}

}  // namespace
