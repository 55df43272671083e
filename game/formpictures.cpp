#include "formpictures.h"

#include <QPainter>

#include "skinatlas.h"

namespace formpictures {

QImage firstResource(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        QImage image(QString::fromLatin1(name));
        if (!image.isNull())
            return image;
    }
    return {};
}

QImage placeholderSkin()
{
    QImage atlas(skinatlas::width, skinatlas::height, QImage::Format_RGB32);
    atlas.fill(Qt::black);
    QPainter p(&atlas);
    auto fill = [&](int col, int row, QColor c, QColor mark = QColor()) {
        p.fillRect(col * 30, row * 30, 30, 30, c);
        if (mark.isValid())
            p.fillRect(col * 30 + 9, row * 30 + 9, 12, 12, mark);
    };
    for (int f = 0; f < 4; ++f) {
        fill(f, 0, QColor(0, 60, 0), QColor(0, 200, 255));            // player
        fill(f, 3, QColor(0, 60, 0), QColor(230, 210, 0));            // yellow enemy
        fill(f, 4, QColor(0, 60, 0), QColor(140, 90, 30));            // olive enemy
    }
    for (int f = 0; f < 6; ++f) {
        fill(f, 1, QColor(0, 60, 0), QColor(90, 100, 130 + 20 * f));  // bomb
        fill(f, 2, QColor(0, 110, 0), QColor(150 + 15 * f, 200, 255)); // diamond
        fill(f, 6, QColor(40 * (5 - f), 40 * (5 - f) + 20, 40 * (5 - f)));  // smoke, last = empty
        fill(f, 7, QColor(20 * f, 20 * f, 255));                      // message background
    }
    fill(5, 6, QColor(0, 60, 0));                                     // empty
    fill(4, 3, QColor(0, 60, 0), QColor(255, 255, 255));              // life
    fill(5, 3, QColor(30, 30, 30));                                   // status bar background
    fill(0, 5, QColor(40, 160, 40));                                  // ground
    fill(1, 5, QColor(170, 30, 30));                                  // rwall
    fill(2, 5, QColor(230, 140, 160));                                // fwall
    fill(3, 5, QColor(0, 60, 0), QColor(210, 180, 120));              // stone
    fill(4, 5, QColor(0, 60, 0), QColor(210, 80, 60));                // crushing stone
    fill(5, 5, QColor(0, 60, 0), QColor(255, 140, 0));                // box
    p.end();
    // The palette tile: ten bands of three rows in column 14 of tile (4, 0).
    static const QRgb bands[10] = {
        qRgb(0, 0, 255), qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(0, 255, 0),
        qRgb(0, 255, 0), qRgb(192, 192, 192), qRgb(0, 255, 255), qRgb(0, 255, 255), qRgb(0, 255, 255),
    };
    for (int k = 0; k < 10; ++k)
        for (int y = 3 * k; y < 3 * k + 3; ++y)
            atlas.setPixel(4 * 30 + 14, y, bands[k]);
    return atlas;
}

QImage nativeSkin()
{
    QImage image = firstResource({":/assets/nativeskin.bmp"});
    if (image.isNull())
        return placeholderSkin();
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage paper()
{
    QImage image = firstResource({":/assets/paper.jpg"});
    if (!image.isNull())
        return image;
    QImage stand(64, 64, QImage::Format_RGB32);
    stand.fill(QColor(90, 80, 60));
    return stand;
}

static QImage captionStandIn(int w, int h, const char* text, int pixelSize)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(230, 200, 60));
    p.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(text));
    return image;
}

QPixmap flag(bool english)
{
    QImage image = english ? firstResource({":/assets/flag_en.bmp"}) : firstResource({":/assets/flag_ru.bmp"});
    if (image.isNull()) {
        image = QImage(29, 15, QImage::Format_RGB32);
        image.fill(english ? QColor(1, 33, 105) : QColor(255, 255, 255));
    }
    return QPixmap::fromImage(image);
}

QImage titleName()
{
    QImage image = firstResource({":/assets/titlename.jpg"});
    return image.isNull() ? captionStandIn(344, 80, "TARNHOLT", 56) : image;
}

QImage titlePresents()
{
    QImage image = firstResource({":/assets/titlepresents.jpg"});
    return image.isNull() ? captionStandIn(344, 30, "presents", 18) : image;
}

}  // namespace formpictures
