#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// The one way the programs replace a whole file. The new content is written
// to a file beside the old one, flushed to the disk and closed, every step
// checked; only then does it take the old file's name. Whatever fails (a
// full disk, a read-only file system, a folder in the way), the old file
// stays exactly as it was and the part written is removed.
//
// Neither a link at `path` is followed (the link itself is replaced) nor are
// the old file's owner and mode kept beyond its permission bits.
struct FileWrite {
    enum class Step { none, create, write, sync, close, rename };

    Step failed = Step::none;  // the step that failed, none on success
    int code = 0;              // its errno

    bool ok() const { return failed == Step::none; }
    // The system's text for code ("No space left on device"); empty on success.
    std::string reason() const;
};

// The system calls the writer makes, replaceable so that tests can let any
// one of them fail.
struct FileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};

const FileCalls& systemFileCalls();

FileWrite writeFileAtomically(const std::string& path, std::string_view bytes,
                              const FileCalls& calls = systemFileCalls());
