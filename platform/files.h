#pragma once

#include <cstddef>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

// The file-system operations the programs need, each a yes or no.
namespace files {

// A folder of that name does not count as a file.
bool fileExists(const QString& path);
bool folderExists(const QString& path);

// Creates one folder level; false when it exists already or its parent is missing.
bool createFolder(const QString& path);

// Deletes a file (never a folder).
bool deleteFile(const QString& path);

// The names of the regular files in `folder` matching `mask` ("*.hvk",
// "*.bmp"; the match ignores case), sorted without regard to case; a link to
// a regular file counts as one. Hidden files, folders, devices, pipes and
// links to them are left out.
QStringList listFolder(const QString& folder, const QString& mask);

// The whole content of a regular file (or a link to one) of at most maxSize
// bytes (the limits of filelimits.h); nothing for anything else, refused
// before it is read, so a pipe, a device that never ends or a huge file
// costs neither time nor memory. The bounded reader of boundedread.h.
std::optional<QByteArray> readFile(const QString& path, std::size_t maxSize);

// Replaces the whole content. The new file takes the old one's place only
// once it is completely written and on the disk, so a failed write leaves
// the old file whole. The atomic writer of atomicwrite.h.
bool writeFile(const QString& path, const QByteArray& content);

}  // namespace files
