#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include "bmpcodec.h"

// Files for the tests of the skins: a picture written as a 24-bit BMP through
// our codec, or a file of the given bytes (a damaged picture).
inline bool writePictureBmp(const QString& path, const QImage& picture)
{
    Bitmap b(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            b.setPixel(x, y, Rgb{std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))});
        }
    return writeBmpFile(b, QFile::encodeName(path).toStdString());
}

inline bool writeBytesFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
