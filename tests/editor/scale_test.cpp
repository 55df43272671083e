// The editor on a screen scaled by a whole factor: the tool pictures are
// pixel art, each pixel a sharp k x k block.
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Unit1.h"
#include "assets.h"
#include "cellkind.h"
#include "wholescale.h"

namespace {

// Whether `picture` appears somewhere in `shown`, pixel for pixel.
bool showsSomewhere(const QImage& shown, const QImage& picture)
{
    for (int y = 0; y + picture.height() <= shown.height(); ++y)
        for (int x = 0; x + picture.width() <= shown.width(); ++x)
            if (shown.copy(x, y, picture.width(), picture.height()) == picture)
                return true;
    return false;
}

TEST(EditorScale, ToolPicturesAreEnlargedWithoutBlending)
{
    wholescale::apply(2);
    {
        QTemporaryDir dir;
        TForm1 form(dir.path() + QStringLiteral("/"));
        for (const auto& [button, kind] : {std::pair{form.player, cell::player}, {form.diamond, cell::diamond},
                                           {form.rwall, cell::rwall}, {form.yenemy, cell::yenemy}}) {
            const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown.size(), QSize(78, 78));
            const QImage picture = QImage(assets::toolPicture(kind)).convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(showsSomewhere(shown, picture.scaled(60, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation)))
                << cell::name(kind);
        }
    }
    wholescale::apply(1);
}

}  // namespace
