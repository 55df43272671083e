/*
 * Maps the editor's level folders and file names to paths, and moves levels between files and
 * Bitmaps through the BMP codec. Loading and saving are each one read or one write of the whole
 * file, with the codec converting between bytes and the picture. The folder and number helpers
 * only test for existence and create nothing.
 */
#include "levelfiles.h"

#include <QFileInfo>
#include <QStringList>

#include "bmpcodec.h"
#include "filelimits.h"
#include "files.h"
#include "programfolder.h"

namespace levelfiles {

QString startingFolder(const QString& programFolder)
{
    const QString folder = withTrailingSeparator(programFolder);
    const QString levels = folder + QStringLiteral("levels/");
    // Without a "levels" subfolder the dialogs open in the program folder itself.
    return files::folderExists(levels) ? levels : folder;
}

int proposedNumber(const QString& folder)
{
    // Counts up from 1 and stops at the first gap: with level1 and level3 present it proposes 2.
    int n = 1;
    while (files::fileExists(folder + QStringLiteral("level%1.bmp").arg(n))) ++n;
    return n;
}

std::optional<Bitmap> load(const QString& path)
{
    // The name is checked before anything is read, so any other extension never touches the disk.
    if (!path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) return std::nullopt;
    const std::optional<QByteArray> bytes = files::readFile(path, filelimits::picture);
    if (!bytes) return std::nullopt;
    BmpResult result = readBmp(reinterpret_cast<const std::uint8_t*>(bytes->constData()), std::size_t(bytes->size()));
    return std::move(result.bitmap);
}

bool save(const Bitmap& level, const QString& path)
{
    if (path.isEmpty()) return false;
    const std::vector<std::uint8_t> bytes = writeBmp(level);
    return files::writeFile(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

QString withDefaultExtension(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // A dot anywhere in the name counts as an extension, so "my.level" stays as typed; "level3"
    // becomes "level3.bmp".
    if (name.isEmpty() || name.contains(QLatin1Char('.'))) return path;
    return path + QStringLiteral(".bmp");
}

QString dialogFilter(const QString& barSeparated)
{
    const QStringList parts = barSeparated.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = QLatin1Char('(') + parts[i + 1] + QLatin1Char(')');
        // "Levels|*.bmp" becomes "Levels (*.bmp)", while a description already holding "(*.bmp)"
        // is kept without a second copy; an unpaired last part is dropped.
        entries << (parts[i].contains(pattern) ? parts[i] : parts[i] + QLatin1Char(' ') + pattern);
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace levelfiles
