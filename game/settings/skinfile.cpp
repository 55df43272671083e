#include "skinfile.h"

#include <QFileInfo>

#include "bmpcodec.h"
#include "filelimits.h"
#include "files.h"

namespace {

SkinFile failed(const QString& reason) { return {QImage(), reason}; }

QImage toImage(const Bitmap& bitmap)
{
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    if (image.isNull())
        return image;   // out of memory: reported as a failed load
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const Rgb c = bitmap.pixel(x, y);
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return image;
}

}  // namespace

SkinFile loadSkinFile(const QString& path)
{
    if (QFileInfo(path).suffix().compare(QStringLiteral("bmp"), Qt::CaseInsensitive) != 0)
        return failed(QStringLiteral("Unknown picture file extension: ") + path);
    if (!files::fileExists(path))
        return failed(QStringLiteral("File not found: ") + path);
    const std::optional<QByteArray> content = files::readFile(path, filelimits::picture);
    if (!content)
        return failed(QStringLiteral("Cannot read the file ") + path);
    const BmpResult read = readBmp(reinterpret_cast<const std::uint8_t*>(content->constData()),
                                   std::size_t(content->size()));
    if (!read.bitmap)
        return failed(QStringLiteral("Invalid bitmap ") + path + QStringLiteral(": ")
                      + QString::fromStdString(read.error));
    QImage picture = toImage(*read.bitmap);
    if (picture.isNull())
        return failed(QStringLiteral("Not enough memory for the picture ") + path);
    return {std::move(picture), QString()};
}
