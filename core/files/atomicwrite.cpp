#include "atomicwrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

int systemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

FileWrite failedAt(FileWrite::Step step, int code)
{
    FileWrite w;
    w.failed = step;
    w.code = code;
    return w;
}

// The folder of path, where the file beside is made and which is synced
// after the rename.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string lastNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool holdsControlCharacter(const std::string& name)
{
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f) return true;
    }
    return false;
}

bool isTempName(const char* name)
{
    const std::string_view n(name);
    if (n.size() != tempPrefix.size() + 8 + tempSuffix.size()) return false;
    if (!n.starts_with(tempPrefix) || !n.ends_with(tempSuffix)) return false;
    for (const char c : n.substr(tempPrefix.size(), 8))
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

std::string tempNameIn(const std::string& folder)
{
    static std::mt19937_64 random{std::random_device{}() ^ std::uint64_t(::getpid())};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(tempPrefix);
    for (int i = 0; i < 8; ++i) name += letters[random() % 36];
    name += tempSuffix;
    return folder + "/" + name;
}

// Files beside left by a writer that was killed just before its rename.
// A live writer holds a lock on its file; a dead one's lock is gone.
void removeLeftovers(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTempName(entry->d_name)) continue;
        const std::string path = folder + "/" + entry->d_name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        struct stat opened {}, named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

// The file beside, open for writing and locked. Unnamed where the file
// system has such files (`name` then stays empty until linkIn names it).
struct Beside {
    int fd = -1;
    std::string name;
};

Beside openBeside(const std::string& folder, const FileCalls& calls, int& error)
{
    Beside beside;
    static const bool procFds = ::access("/proc/self/fd", X_OK) == 0;
    if (procFds) {
        beside.fd = calls.open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (beside.fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            error = errno;
            return beside;
        }
    }
    if (beside.fd < 0) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            beside.name = tempNameIn(folder);
            beside.fd = calls.open(beside.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (beside.fd >= 0 || errno != EEXIST) break;
        }
        if (beside.fd < 0) {
            error = errno;
            beside.name.clear();
            return beside;
        }
    }
    ::flock(beside.fd, LOCK_EX);
    return beside;
}

// Gives an unnamed file beside its short name, just before the rename.
bool linkIn(Beside& beside, const std::string& folder)
{
    const std::string fdPath = "/proc/self/fd/" + std::to_string(beside.fd);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string name = tempNameIn(folder);
        if (::linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            beside.name = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace

std::string FileWrite::reason() const
{
    switch (failed) {
    case Step::none: return {};
    case Step::name: return "the name holds a control character";
    case Step::link:
        return code == ELOOP ? "too many symbolic links" : "a symbolic link to a file that does not exist";
    default: return std::strerror(code);
    }
}

const FileCalls& systemFileCalls()
{
    static const FileCalls calls{systemOpen, ::write, ::fsync, ::close, ::rename};
    return calls;
}

WriteTarget writeTargetOf(const std::string& path)
{
    WriteTarget target{path, {}};
    if (holdsControlCharacter(lastNameOf(path))) {
        target.problem = failedAt(FileWrite::Step::name, EINVAL);
        return target;
    }
    for (int links = 0; links <= 40; ++links) {
        struct stat info {};
        if (::lstat(target.path.c_str(), &info) != 0) {
            // A new file where the name is free; where a link points
            // nowhere, the user meant some file that is gone.
            if (links > 0 && errno == ENOENT) target.problem = failedAt(FileWrite::Step::link, ENOENT);
            return target;
        }
        if (!S_ISLNK(info.st_mode)) return target;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(target.path.c_str(), buffer, sizeof buffer);
        if (n <= 0 || std::size_t(n) >= sizeof buffer) {
            target.problem = failedAt(FileWrite::Step::link, n < 0 ? errno : ENAMETOOLONG);
            return target;
        }
        const std::string to(buffer, std::size_t(n));
        target.path = to.front() == '/' ? to : folderOf(target.path) + "/" + to;
    }
    target.problem = failedAt(FileWrite::Step::link, ELOOP);
    return target;
}

FileWrite writeFileAtomically(const std::string& given, std::string_view bytes, const FileCalls& calls)
{
    const WriteTarget target = writeTargetOf(given);
    if (!target.problem.ok()) return target.problem;
    const std::string& path = target.path;
    const std::string folder = folderOf(path);

    removeLeftovers(folder);
    int error = 0;
    Beside beside = openBeside(folder, calls, error);
    if (beside.fd < 0) return failedAt(FileWrite::Step::create, error);

    // A replaced file keeps its permission bits; a new one keeps what the
    // umask left of 0666.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (old.st_gid != ::getegid() && ::fchown(beside.fd, uid_t(-1), old.st_gid) != 0) {
            // Only a member of that group may keep it; the mode is what matters.
        }
        ::fchmod(beside.fd, old.st_mode & 0777);
    }

    int kept = -1;  // holds the lock on the file beside until it has been renamed
    auto giveUp = [&](FileWrite::Step step, int code, bool closeIt) {
        if (closeIt) calls.close(beside.fd);
        if (!beside.name.empty()) ::unlink(beside.name.c_str());
        if (kept >= 0) ::close(kept);
        return failedAt(step, code);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = calls.write(beside.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing would loop for ever; the disk is full.
        if (n <= 0) return giveUp(FileWrite::Step::write, n < 0 ? errno : ENOSPC, true);
        done += std::size_t(n);
    }
    // Some file systems report a full disk only here or at the close.
    if (calls.fsync(beside.fd) != 0) return giveUp(FileWrite::Step::sync, errno, true);
    if (beside.name.empty() && !linkIn(beside, folder)) return giveUp(FileWrite::Step::rename, errno, true);
    kept = ::dup(beside.fd);
    if (calls.close(beside.fd) != 0) return giveUp(FileWrite::Step::close, errno, false);
    if (calls.rename(beside.name.c_str(), path.c_str()) != 0) return giveUp(FileWrite::Step::rename, errno, false);
    if (kept >= 0) ::close(kept);
    // The new name lasts through a power cut only once the folder is synced;
    // the file is in place either way, so a failure here changes nothing.
    const int synced = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (synced >= 0) {
        ::fsync(synced);
        ::close(synced);
    }
    return {};
}
