// The editor on a screen scaled by a whole factor k (the program runs with
// QT_SCALE_FACTOR=k): the tool pictures and the level preview of the file
// dialogs are pixel art, each pixel a sharp k x k block; the game started
// from the editor draws at its k.
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Unit1.h"
#include "assets.h"
#include "bmpcodec.h"
#include "cellkind.h"
#include "gamelauncher.h"
#include "picturepreview.h"
#include "wholeblocks.h"
#include "wholescale.h"

namespace {

int k() { return wholescale::inUse(); }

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
    ASSERT_GE(k(), 2) << "runs with QT_SCALE_FACTOR=2 or more";
    QTemporaryDir dir;
    TForm1 form(dir.path() + QStringLiteral("/"));
    for (const auto& [button, kind] : {std::pair{form.player, cell::player}, {form.diamond, cell::diamond},
                                       {form.rwall, cell::rwall}, {form.yenemy, cell::yenemy}}) {
        const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(39, 39) * k());
        const QImage picture = QImage(assets::toolPicture(kind)).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(showsSomewhere(shown, enlarged(picture, k()))) << cell::name(kind);
    }
}

// The level in the file dialogs' preview: three pixels a cell, each an
// exact k x k block inside the label's frame.
TEST(EditorScale, FileDialogPreviewIsEnlargedByWholePixels)
{
    ASSERT_GE(k(), 2) << "runs with QT_SCALE_FACTOR=2 or more";
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/level1.bmp");
    Bitmap level = newLevelBitmap();
    for (int i = 1; i < 39; ++i) level.setPixel(i, i, Rgb{0, 0, 255});
    level.setPixel(5, 5, Rgb{0, 255, 0});
    ASSERT_TRUE(writeBmpFile(level, path.toStdString()));
    PicturePreview preview(nullptr, true);
    preview.showFile(path);
    ASSERT_FALSE(preview.picture().isNull());
    QLabel* image = preview.findChildren<QLabel*>().value(0);
    ASSERT_TRUE(image);
    const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage inside = shown.copy(QRect(QPoint(1, 1) * k(), preview.picture().size() * k()));
    EXPECT_EQ(inside, enlarged(preview.picture().convertToFormat(QImage::Format_RGB32), k()));
}

// F5 and F6 start the game at the editor's k, whatever the game would
// choose for itself.
TEST(EditorScale, TheGameStartedFromTheEditorDrawsAtItsScale)
{
    ASSERT_GE(k(), 2) << "runs with QT_SCALE_FACTOR=2 or more";
    QTemporaryDir dir;
    const QString D = dir.path() + QStringLiteral("/");
    QFile game(D + QStringLiteral("Tarnholt7"));
    ASSERT_TRUE(game.open(QIODevice::WriteOnly));
    game.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/game.args\"\n");
    game.close();
    game.setPermissions(game.permissions() | QFileDevice::ExeOwner);
    TestPlay launcher(D);
    bool done = false;
    ASSERT_TRUE(launcher.play(newLevelBitmap(), QStringLiteral("level1.bmp"), std::nullopt,
                              [&](const TestPlay::Outcome&) { done = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    QFile args(D + QStringLiteral("game.args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QStringList given = QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(given.mid(given.size() - 2), (QStringList{QStringLiteral("--scale"), QString::number(k())}));
}

}  // namespace
