/*
 * Builds each window picture fresh from the compiled-in asset paths on every call. Nothing is
 * cached, so callers keep what they need.
 */
#include "formpictures.h"

#include "assets.h"

namespace formpictures {

// Converted to RGB32, the format of the field picture its tiles are copied into.
QImage nativeSkin() { return QImage(QString::fromLatin1(assets::nativeSkin)).convertToFormat(QImage::Format_RGB32); }

QImage paper() { return QImage(QString::fromLatin1(assets::paper)); }

QImage titleName() { return QImage(QString::fromLatin1(assets::titleName)); }

QImage titlePresents() { return QImage(QString::fromLatin1(assets::titlePresents)); }

QPixmap flag(bool english)
{
    return QPixmap(QString::fromLatin1(english ? assets::flagEnglish : assets::flagRussian));
}

QIcon windowIcon()
{
    QIcon icon;
    // The icon gathers every size listed for that name, and Qt picks among them.
    for (const QString& picture : assets::iconPictures(QStringLiteral("tarnholt7")))
        icon.addFile(picture);
    return icon;
}

}  // namespace formpictures
