#include "atomicwrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int systemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

FileWrite failedAt(FileWrite::Step step, int code)
{
    FileWrite w;
    w.failed = step;
    w.code = code;
    return w;
}

// The folder of path, for the sync that makes the rename itself last.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string FileWrite::reason() const { return ok() ? std::string() : std::string(std::strerror(code)); }

const FileCalls& systemFileCalls()
{
    static const FileCalls calls{systemOpen, ::write, ::fsync, ::close, ::rename};
    return calls;
}

FileWrite writeFileAtomically(const std::string& path, std::string_view bytes, const FileCalls& calls)
{
    // The old file's permission bits carry over (a file made private stays so).
    mode_t mode = 0666;
    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) mode = old.st_mode & 07777;

    const std::string part = path + ".part" + std::to_string(::getpid());
    const int fd = calls.open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) return failedAt(FileWrite::Step::create, errno);
    ::fchmod(fd, mode);  // the umask took bits the old file had

    auto giveUp = [&](FileWrite::Step step, int code, bool closeIt) {
        if (closeIt) calls.close(fd);
        ::unlink(part.c_str());
        return failedAt(step, code);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing would loop for ever; the disk is full.
        if (n <= 0) return giveUp(FileWrite::Step::write, n < 0 ? errno : ENOSPC, true);
        done += std::size_t(n);
    }
    // Some file systems report a full disk only here or at the close.
    if (calls.fsync(fd) != 0) return giveUp(FileWrite::Step::sync, errno, true);
    if (calls.close(fd) != 0) return giveUp(FileWrite::Step::close, errno, false);
    if (calls.rename(part.c_str(), path.c_str()) != 0) return giveUp(FileWrite::Step::rename, errno, false);
    // The new name lasts through a power cut only once the folder is synced;
    // the file is in place either way, so a failure here changes nothing.
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}
