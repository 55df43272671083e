#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "boundedread.h"
#include "scratchfolder.h"

namespace {

namespace fs = std::filesystem;
using Refusal = FileRead::Refusal;

class BoundedReadTest : public ScratchFolder {};

// Every kind of name a setting or a dialog can lead to; only a regular file
// within the limit is read, and nothing blocks or grows with what is behind
// the name.
TEST_F(BoundedReadTest, ReadsOnlyARegularFileWithinTheLimit)
{
    constexpr std::size_t limit = 100;
    makeFile("regular.bmp", "BM level");
    makeFile("empty.bmp", "");
    makeFile("at-limit.bmp", std::string(limit, 'x'));
    makeFile("one-over.bmp", std::string(limit + 1, 'x'));
    fs::create_directory(at("folder.bmp"));
    ASSERT_EQ(::mkfifo(at("pipe.bmp").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", at("zero.bmp"));
    fs::create_symlink(at("regular.bmp"), at("link.bmp"));
    fs::create_symlink(at("gone.bmp"), at("dangling.bmp"));

    // A listening socket bound to a name in the folder.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = at("socket.bmp");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(sock, 1), 0);

    struct Case {
        const char* name;
        Refusal refusal;
        std::string bytes;
    };
    const Case cases[] = {
        {"regular.bmp", Refusal::none, "BM level"},
        {"empty.bmp", Refusal::none, ""},
        {"at-limit.bmp", Refusal::none, std::string(limit, 'x')},
        {"link.bmp", Refusal::none, "BM level"},
        {"one-over.bmp", Refusal::tooLarge, ""},
        {"folder.bmp", Refusal::notRegularFile, ""},
        {"pipe.bmp", Refusal::notRegularFile, ""},
        {"socket.bmp", Refusal::cannotOpen, ""},  // a socket cannot even be opened
        {"zero.bmp", Refusal::notRegularFile, ""},
        {"dangling.bmp", Refusal::cannotOpen, ""},
        {"missing.bmp", Refusal::cannotOpen, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileRead read = readBoundedFile(at(c.name), limit);
        EXPECT_EQ(read.refusal, c.refusal) << read.reason();
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.ok(), c.refusal == Refusal::none);
        EXPECT_EQ(read.reason().empty(), read.ok());
    }
    ::close(sock);
}

TEST_F(BoundedReadTest, TheReasonNamesTheCause)
{
    fs::create_directory(at("folder"));
    EXPECT_EQ(readBoundedFile(at("missing"), 10).reason(), "No such file or directory");
    EXPECT_EQ(readBoundedFile(at("folder"), 10).reason(), "not a regular file");
    makeFile("big", "0123456789ab");
    EXPECT_EQ(readBoundedFile(at("big"), 10).reason(), "too large");
}

// A file that grows while it is read, as /proc files claim size 0 and then
// deliver: the read stops one byte past the limit instead of following it.
TEST(BoundedRead, AFileLongerThanItsStatedSizeIsReadOnlyUpToTheLimit)
{
    const FileRead small = readBoundedFile("/proc/self/status", 10);
    EXPECT_EQ(small.refusal, Refusal::tooLarge);
    EXPECT_TRUE(small.bytes.empty());
    const FileRead whole = readBoundedFile("/proc/self/status", 1 << 20);
    ASSERT_TRUE(whole.ok()) << whole.reason();
    EXPECT_NE(whole.bytes.find("Name:"), std::string::npos);
}

}  // namespace
