/*
 * Loads a skin bitmap into an RGB32 picture. It checks the extension, then that the file exists,
 * then reads it under a size cap and decodes it with the BMP codec. Finally it copies at most the
 * atlas-sized top-left corner. Each failure returns a null picture with a short English reason.
 */
#include "skinfile.h"

#include <QFileInfo>

#include <algorithm>

#include "bmpcodec.h"
#include "filelimits.h"
#include "files.h"
#include "skinchoice.h"

namespace {

// The null QImage is what makes SkinFile::loaded() false.
SkinFile failed(const QString& reason) { return {QImage(), reason}; }

// The atlas's part of the picture: no tile is cut beyond 180 x 240, so a
// larger picture costs no more than the atlas once it is read.
QImage toImage(const Bitmap& bitmap)
{
    // A 400 x 100 bitmap becomes a 180 x 100 image.
    const int width = std::min(bitmap.width(), skinchoice::atlasWidth);
    const int height = std::min(bitmap.height(), skinchoice::atlasHeight);
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;   // out of memory: reported as a failed load
    for (int y = 0; y < height; ++y) {
        // Casting the scanline is valid because Format_RGB32 stores one 32-bit QRgb per pixel.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Rgb c = bitmap.pixel(x, y);
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return image;
}

}  // namespace

SkinFile loadSkinFile(const QString& path)
{
    // The suffix is the text after the last dot, so "skin.BMP" passes and "skin.png" fails before
    // the disk is touched.
    if (QFileInfo(path).suffix().compare(QStringLiteral("bmp"), Qt::CaseInsensitive) != 0)
        return failed(QStringLiteral("Unknown picture file extension: ") + path);
    if (!files::fileExists(path))
        return failed(QStringLiteral("File not found: ") + path);
    // Files over filelimits::picture bytes fail to read here.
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
    // An empty error marks success.
    return {std::move(picture), QString()};
}
