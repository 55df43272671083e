#pragma once

#include <cstddef>
#include <string>

// The one way the programs read a whole file. It never blocks and never
// holds more than the caller's limit: the file is opened without waiting (a
// named pipe with no writer would hold up an ordinary open), the open
// descriptor must be a regular file (not a folder, pipe, socket or device,
// also behind a link), its size must be within the limit before anything is
// read, and the read stops one byte past the limit, so a file that grows
// while it is read is refused as well.
struct FileRead {
    enum class Refusal {
        none,            // bytes hold the whole file
        cannotOpen,      // missing, no permission, ... (see code)
        notRegularFile,  // a folder, a pipe, a socket, a device
        tooLarge,        // larger than the limit, or grew past it while read
        readFailed,      // the disk failed while reading (see code)
    };

    std::string bytes;
    Refusal refusal = Refusal::none;
    int code = 0;  // the errno behind cannotOpen and readFailed, else 0

    bool ok() const { return refusal == Refusal::none; }
    // A short English reason ("not a regular file", "No such file or directory").
    std::string reason() const;
};

FileRead readBoundedFile(const std::string& path, std::size_t limit);
