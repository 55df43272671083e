#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

TEST_F(AtomicWriteTest, KeepsTheOldFilesPermissionsAndReplacesALinkNotItsTarget)
{
    makeFile("private.ini", "old");
    ::chmod(at("private.ini").c_str(), 0600);
    ASSERT_TRUE(writeFileAtomically(at("private.ini"), "new").ok());
    struct stat info {};
    ASSERT_EQ(::stat(at("private.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    makeFile("target", "kept");
    fs::create_symlink(at("target"), at("link.hvk"));
    ASSERT_TRUE(writeFileAtomically(at("link.hvk"), "new").ok());
    EXPECT_FALSE(fs::is_symlink(at("link.hvk")));
    EXPECT_EQ(contentOf("target"), "kept");
    EXPECT_EQ(contentOf("link.hvk"), "new");
}

}  // namespace
