/*
 * Shows a small preview of a level file beside a file dialog, with its size, bit depth and palette
 * size. showFile reads the file through the editor's loader, draws each cell of the 60 x 40 field
 * as a scale-by-scale block, and fills the text label. A file that cannot be loaded leaves a
 * message in the image label instead.
 */
#include "picturepreview.h"

#include <QFileInfo>
#include <algorithm>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "bmpformat.h"
#include "editorfield.h"
#include "editortexts.h"
#include "levelfiles.h"
#include "pixelart.h"

using namespace editorfield;

namespace {

// The level's cells at `scale` pixels each; cells beyond a smaller picture
// stay black.
QImage drawnSmall(const Bitmap& level, int scale)
{
    QImage image(fieldWidth * scale, fieldHeight * scale, QImage::Format_RGB32);
    // Black is what remains wherever the picture has no pixel.
    image.fill(Qt::black);
    for (int x = 0; x < fieldWidth; ++x)
        for (int y = 0; y < fieldHeight; ++y) {
            if (!level.contains(x, y)) continue;
            const Rgb c = level.pixel(x, y);
            const QRgb value = qRgb(c.r, c.g, c.b);
            for (int line = 0; line < scale; ++line) {
                auto* row = reinterpret_cast<QRgb*>(image.scanLine(y * scale + line)) + x * scale;
                std::fill(row, row + scale, value);
            }
        }
    return image;
}

}  // namespace

PicturePreview::PicturePreview(QWidget* parent, bool english) : QWidget(parent), english_(english)
{
    image_ = new QLabel(this);
    // Two extra pixels make room for the one-pixel box frame on each side.
    image_->setFixedSize(fieldWidth * scale + 2, fieldHeight * scale + 2);
    image_->setFrameShape(QFrame::Box);
    image_->setAlignment(Qt::AlignCenter);
    text_ = new QLabel(this);
    text_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(image_);
    layout->addWidget(text_);
    layout->addStretch();
    // Starts out showing the no-preview message.
    showFile(QString());
}

// Without a picture the message lives in the image label, not the text label.
QString PicturePreview::text() const { return picture_.isNull() ? image_->text() : text_->text(); }

void PicturePreview::showFile(const QString& path)
{
    namespace tx = editortext;
    // Cleared first, so a file that fails to load leaves no earlier preview behind.
    picture_ = QImage();
    image_->setPixmap(QPixmap());
    // The loader refuses a device, a pipe or a huge file unread.
    std::optional<Bitmap> level;
    if (!path.isEmpty()) level = levelfiles::load(path);
    if (!level) {
        image_->setText(tx::noPreview.pick(english_));
        text_->clear();
        return;
    }
    picture_ = drawnSmall(*level, scale);
    image_->setPixmap(pixelArt(picture_, image_->devicePixelRatioF()));
    const PixelFormat& format = level->format();
    QString lines = tx::previewSize.pick(english_).arg(level->width()).arg(level->height()) + QLatin1Char('\n') +
                    tx::previewBits.pick(english_).arg(bmp::effectiveDepth(format));
    // The palette's colour count is added only for depths of 8 bits or less.
    if (bmp::effectiveDepth(format) <= 8)
        lines += QLatin1Char('\n') + tx::previewColours.pick(english_).arg(bmp::effectivePalette(format).size());
    text_->setText(lines);
}
