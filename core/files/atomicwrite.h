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
// - A new file gets the mode 0666 less the umask; a replaced file keeps its
//   permission bits (and its group where the writer may keep it).
// - A symbolic link is written through: the file it leads to (through any
//   number of links) is replaced, in its own folder, and the link stays. A
//   link that leads to no file is refused.
// - A name holding a control character (1 to 31, 127) is refused: no list
//   could show it.
// - The file beside is unnamed while it is written (O_TMPFILE) and gets a
//   short name of fixed length (tempPrefix + 8 letters + tempSuffix) only for
//   the instant before the rename, so any name the file system allows can be
//   written. A writer killed in that instant leaves it behind; the next write
//   into that folder removes it (a live writer's is locked and kept).
struct FileWrite {
    enum class Step { none, name, link, create, write, sync, close, rename };

    Step failed = Step::none;  // the step that failed, none on success
    int code = 0;              // its errno

    bool ok() const { return failed == Step::none; }
    // The system's text for code ("No space left on device"), a plain one
    // for a refused name or link; empty on success.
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

// The file a write to `path` replaces or creates: `path` itself, or where
// its links lead. Fails (Step::link) for a link to no file or a loop of
// links; Step::name for a name with a control character.
struct WriteTarget {
    std::string path;
    FileWrite problem;
};
WriteTarget writeTargetOf(const std::string& path);

// The names of the files beside, for tests and the READMEs.
constexpr std::string_view tempPrefix = ".tarnholt-";
constexpr std::string_view tempSuffix = ".part";
