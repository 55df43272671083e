#include "files.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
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
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

std::optional<QByteArray> readFile(const QString& path, qint64 maxSize)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxSize)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than allowed tells a file that grew since it was looked at.
    QByteArray content = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError || content.size() > maxSize)
        return std::nullopt;
    return content;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A content smaller than the file's buffer reaches the disk only on the
    // flush, and commit() would not report its failure: flush first.
    if (file.write(content) != content.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace files
