#include "boundedread.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

namespace {

FileRead refused(FileRead::Refusal why, int code = 0)
{
    FileRead r;
    r.refusal = why;
    r.code = code;
    return r;
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string FileRead::reason() const
{
    switch (refusal) {
    case Refusal::none: return {};
    case Refusal::notRegularFile: return "not a regular file";
    case Refusal::tooLarge: return "too large";
    case Refusal::cannotOpen:
    case Refusal::readFailed: return std::strerror(code);
    }
    return {};
}

FileRead readBoundedFile(const std::string& path, std::size_t limit)
{
    // Without O_NONBLOCK a pipe with no writer blocks the open itself.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) return refused(FileRead::Refusal::cannotOpen, errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return refused(FileRead::Refusal::readFailed, errno);
    if (!S_ISREG(info.st_mode)) return refused(FileRead::Refusal::notRegularFile);
    if (info.st_size < 0 || std::size_t(info.st_size) > limit) return refused(FileRead::Refusal::tooLarge);
    // A regular file: reads wait for the disk as they should.
    const int flags = ::fcntl(file.fd, F_GETFL);
    if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refused(FileRead::Refusal::readFailed, errno);

    FileRead result;
    result.bytes.resize(std::size_t(info.st_size));
    std::size_t got = 0;
    for (;;) {
        if (got == result.bytes.size()) {
            // One byte more than expected tells a file that grew since fstat;
            // it may still be within the limit, up to which it is read.
            if (got > limit) return refused(FileRead::Refusal::tooLarge);
            result.bytes.resize(std::min(limit + 1, got + 4096));
        }
        const ssize_t n = ::read(file.fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return refused(FileRead::Refusal::readFailed, errno);
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    if (got > limit) return refused(FileRead::Refusal::tooLarge);
    result.bytes.resize(got);
    return result;
}
