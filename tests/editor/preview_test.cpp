// The preview pane of the level file dialogs: the level drawn small with its
// size and format, or "no preview" for anything that cannot be read, quickly
// and without an error box.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "bmpcodec.h"
#include "editordialogs.h"
#include "filelimits.h"
#include "picturepreview.h"

namespace {

// Returns the path so callers can pass the call straight on; EXPECT_TRUE rather than ASSERT_TRUE,
// because gtest's ASSERT macros need a function that returns void.
QString writeLevel(const QString& path, int bits)
{
    Bitmap level = newLevelBitmap();
    // A default PixelFormat is the 24-bit form, so level2.bmp shows "Bits per pixel: 24" and no
    // palette line.
    if (bits == 24) level.format() = PixelFormat{};
    // A single green cell at 5, 5 that the preview check further down looks for.
    level.setPixel(5, 5, Rgb{0, 255, 0});
    EXPECT_TRUE(writeBmpFile(level, path.toStdString()));
    return path;
}

}  // namespace

TEST(EditorPreview, ShowsTheLevelOrNoPreviewInEitherLanguage)
{
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    writeLevel(d + QStringLiteral("level1.bmp"), 4);
    writeLevel(d + QStringLiteral("level2.bmp"), 24);
    // Expected "no preview" although its bytes are a valid bitmap, so the pane decides by the name
    // as well as by the content.
    writeLevel(d + QStringLiteral("level3.png"), 4);   // a bitmap under another extension
    QFile bad(d + QStringLiteral("bad.bmp"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Starts with the bitmap signature but has no valid header after it.
    bad.write("BM not a picture");
    bad.close();
    QFile big(d + QStringLiteral("big.bmp"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over the size limit; the file is all zeros, so only the size can be what turns it
    // away.
    ASSERT_TRUE(big.resize(qint64(filelimits::picture) + 1));
    big.close();
    // A named pipe: a read from it would wait for a writer, and the time bound below catches that.
    ASSERT_EQ(::mkfifo((d + QStringLiteral("pipe.bmp")).toLocal8Bit().constData(), 0600), 0);
    // A link to an endless stream of zeros.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), d + QStringLiteral("zero.bmp")));
    ASSERT_TRUE(QDir(d).mkdir(QStringLiteral("folder.bmp")));

    struct Case {
        const char* file;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {"level1.bmp", "Size: 60 x 40\nBits per pixel: 4\nColours in the palette: 16",
         "Размер: 60 x 40\nБит на пиксел: 4\nЦветов в палитре: 16"},
        {"level2.bmp", "Size: 60 x 40\nBits per pixel: 24", "Размер: 60 x 40\nБит на пиксел: 24"},
        {"level3.png", "no preview", "нет просмотра"},
        {"bad.bmp", "no preview", "нет просмотра"},
        {"big.bmp", "no preview", "нет просмотра"},
        {"pipe.bmp", "no preview", "нет просмотра"},
        {"zero.bmp", "no preview", "нет просмотра"},
        {"folder.bmp", "no preview", "нет просмотра"},
        {"missing.bmp", "no preview", "нет просмотра"},
        {"", "no preview", "нет просмотра"},
    };
    for (const bool english : {true, false}) {
        PicturePreview preview(nullptr, english);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.file) + (english ? " in English" : " in Russian"));
            QElapsedTimer clock;
            clock.start();
            // The empty case passes an empty QString, not the folder path d.
            preview.showFile(*c.file ? d + QString::fromUtf8(c.file) : QString());
            // Each file, pipe and endless stream included, must be settled within one second.
            EXPECT_LT(clock.elapsed(), 1000);
            EXPECT_EQ(preview.text(), QString::fromUtf8(english ? c.english : c.russian));
            // Whether a picture is expected follows from the English text alone, for both
            // languages.
            const bool shown = QString::fromUtf8(c.english) != QStringLiteral("no preview");
            ASSERT_EQ(!preview.picture().isNull(), shown);
            if (!shown) continue;
            // Three pixels a cell: the wall ring, the ground, the player at 5, 5.
            const int s = PicturePreview::scale;
            EXPECT_EQ(preview.picture().size(), QSize(60 * s, 40 * s));
            // Pixel 1, 1 lies in cell 0, 0 of the ring; with s = 3 it is the middle pixel of that
            // cell.
            EXPECT_EQ(preview.picture().pixel(1, 1), qRgb(255, 0, 0));
            // 2 * s is the first pixel of cell 2, 2, inside the ring.
            EXPECT_EQ(preview.picture().pixel(2 * s, 2 * s), qRgb(128, 0, 0));
            EXPECT_EQ(preview.picture().pixel(5 * s + 1, 5 * s + 1), qRgb(0, 255, 0));
        }
    }
}

// Both dialogs carry the pane, and it follows the file under the cursor.
TEST(EditorPreview, TheFileDialogsShowThePaneOfTheCurrentFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString level = writeLevel(folder + QStringLiteral("level1.bmp"), 4);
    QtEditorDialogs dialogs;
    // Runs the open dialog first, then the save dialog, with the same checks.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save dialog" : "open dialog");
        bool checked = false;
        // A zero-delay timer fires only once the dialog's own event loop is running, so the dialog
        // is up when the lambda looks for it.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // An ASSERT here leaves only the lambda; checked then stays false and the check after
            // the dialog fails.
            ASSERT_NE(d, nullptr);
            // No Q_OBJECT in the pane: found by its name.
            auto* preview = dynamic_cast<PicturePreview*>(d->findChild<QWidget*>(QStringLiteral("preview")));
            ASSERT_NE(preview, nullptr);
            EXPECT_TRUE(preview->isVisible());
            // Emitting currentChanged by hand stands for the cursor moving onto the file.
            emit d->currentChanged(level);
            EXPECT_FALSE(preview->picture().isNull());
            // Russian, because the request's last field is false.
            EXPECT_EQ(preview->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Размер: 60 x 40"));
            emit d->currentChanged(folder);
            EXPECT_EQ(preview->text(), QStringLiteral("нет просмотра"));
            // A typed name shows the file it names (the save dialog adds ".bmp").
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(save ? QStringLiteral("level1") : QStringLiteral("level1.bmp"));
            EXPECT_FALSE(preview->picture().isNull());
            name->setText(QStringLiteral("level9.bmp"));
            EXPECT_EQ(preview->text(), QStringLiteral("нет просмотра"));
            checked = true;
            // Rejecting the dialog makes openLevel and saveLevel return an empty name.
            d->reject();
        });
        const FileDialogRequest request{QStringLiteral("t"), QStringLiteral("All files (*.*)"), folder, QString(),
                                        false};
        const QString chosen = save ? dialogs.saveLevel(nullptr, request) : dialogs.openLevel(nullptr, request);
        EXPECT_TRUE(chosen.isEmpty());
        // Proves that the lambda ran to its end while the dialog was up.
        EXPECT_TRUE(checked);
    }
}
