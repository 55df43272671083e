#pragma once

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

// The names of the files in `folder` matching `mask` ("*.hvk", "*.bmp"; the
// match ignores case), sorted without regard to case. Hidden files and
// folders are left out.
QStringList listFolder(const QString& folder, const QString& mask);

// The whole content; nothing when the file cannot be read.
std::optional<QByteArray> readFile(const QString& path);

// Replaces the whole content. The new file takes the old one's place only
// once it is completely written, so a failed write leaves the old file whole.
bool writeFile(const QString& path, const QByteArray& content);

}  // namespace files
