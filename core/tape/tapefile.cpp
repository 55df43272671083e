/*
 * Reads a tape file through the bounded reader and maps each refusal onto one TapeFile state.
 */
#include "tapefile.h"

#include <cerrno>

#include "boundedread.h"
#include "tapelimits.h"

TapeFile readTapeFile(const std::string& path) {
    TapeFile file;
    FileRead read = readBoundedFile(path, tapeByteLimit);
    switch (read.refusal) {
    case FileRead::Refusal::none:
        file.state = TapeFile::State::read;
        file.text = std::move(read.bytes);
        break;
    case FileRead::Refusal::cannotOpen:
        // A missing file, or a path running through something that is not a folder, counts as
        // missing. Any other open error, such as a denied permission, is unreadable.
        file.state = read.code == ENOENT || read.code == ENOTDIR ? TapeFile::State::missing : TapeFile::State::unreadable;
        break;
    case FileRead::Refusal::notRegularFile: file.state = TapeFile::State::notAFile; break;
    case FileRead::Refusal::tooLarge: file.state = TapeFile::State::tooLarge; break;
    case FileRead::Refusal::readFailed: file.state = TapeFile::State::unreadable; break;
    }
    return file;
}
