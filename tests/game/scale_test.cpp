// The game's pictures on a screen scaled by a whole factor: every logical
// pixel is a k x k block of the unscaled picture, never a blend.

#include <QRandomGenerator>

#include "fieldview.h"
#include "formfixture.h"
#include "picturewidget.h"
#include "wholescale.h"

namespace {

QImage enlarged(const QImage& picture, int k)
{
    return picture.scaled(picture.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The widget as the screen shows it at factor k.
QImage shownAt(QWidget& widget, int k)
{
    wholescale::apply(k);
    QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    wholescale::apply(1);
    return shown;
}

QImage noise(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000u);
    return picture;
}

// The menu background is stretched to the window: at k it is the stretched
// picture of the logical size enlarged, whatever the ratio of the stretch.
TEST(Scale, StretchedPictureIsTheUnscaledOneEnlarged)
{
    for (const QSize size : {QSize(64, 48), QSize(1023, 769), QSize(30, 17)}) {
        PictureWidget paper(nullptr, PictureWidget::Stretch);
        paper.resize(size);
        paper.setImage(noise(17, 13));
        const QImage plain = shownAt(paper, 1);
        ASSERT_EQ(plain.size(), size);
        for (int k : {2, 3}) {
            const QImage scaled = shownAt(paper, k);
            ASSERT_EQ(scaled.size(), size * k);
            EXPECT_EQ(scaled, enlarged(plain, k)) << size.width() << "x" << size.height() << " at " << k;
        }
    }
}

// Tiles drawn into the field, in parts and whole.
TEST(Scale, FieldIsTheUnscaledOneEnlarged)
{
    FormFixture f;
    TForm1& form = f.form();
    for (int i = 0; i < 60; ++i)
        form.drawitem(i % 6, (i / 6) % 8, i, (i * 7) % 40);
    const QImage plain = shownAt(*form.gamefield, 1);
    EXPECT_EQ(shownAt(*form.gamefield, 2), enlarged(plain, 2));
}

}  // namespace
