/*
 * Wraps Qt's file classes so that each file-system question or action answers yes or no. Reading
 * and writing hand the path, turned into local 8-bit form by QFile::encodeName, to the bounded
 * reader and the atomic writer, which take it as std::string. The existence checks, folder
 * creation and deletion refuse an empty path.
 */
#include "files.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "atomicwrite.h"
#include "boundedread.h"

namespace files {

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    // QFileInfo::exists follows links, so a link to a file counts and a dangling link does not.
    return !path.isEmpty() && info.exists() && !info.isDir();
}

bool folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool createFolder(const QString& path) { return !path.isEmpty() && QDir().mkdir(path); }

bool deleteFile(const QString& path) { return fileExists(path) && QFile::remove(path); }

QStringList listFolder(const QString& folder, const QString& mask)
{
    // Without QDir::Hidden and QDir::CaseSensitive. QDir::Files still lets a
    // link to a device through; isFile() does not.
    QStringList names;
    for (const QFileInfo& entry : QDir(folder).entryInfoList({mask}, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted))
        if (entry.isFile())
            names << entry.fileName();
    // Case decides only between names that are otherwise equal, so the order is stable.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Names that fold equal fall back to a plain UTF-16 comparison. For example, "Readme.txt"
        // sorts before "readme.txt" because 'R' (0x52) is less than 'r' (0x72).
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

std::optional<QByteArray> readFile(const QString& path, std::size_t maxSize)
{
    const FileRead read = readBoundedFile(QFile::encodeName(path).toStdString(), maxSize);
    // Every failure of the bounded read becomes nullopt, so callers cannot tell a missing file
    // from one over maxSize.
    if (!read.ok())
        return std::nullopt;
    return QByteArray::fromStdString(read.bytes);
}

bool writeFile(const QString& path, const QByteArray& content)
{
    return writeFileAtomically(QFile::encodeName(path).toStdString(),
                               std::string_view(content.constData(), std::size_t(content.size())))
        .ok();
}

}  // namespace files
