// assetgen: draws every picture of assets/ from the sources in assets/src.
//
//   assetgen <assets folder>
//
// Reads <assets>/src/*.txt and writes the pictures into <assets> (and the
// README's illustrations into <assets>/doc). Same sources, same pixels.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "editorart.h"
#include "pictures.h"
#include "previews.h"
#include "skin.h"

namespace {

void save(const QImage& image, const QString& path, int quality = -1) {
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, nullptr, quality))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("wrote %s (%d x %d)\n", qPrintable(path), image.width(), image.height());
}

// The strip and the tool pictures side by side, enlarged, for the README.
QImage editorSheet(const QImage& strip, const QImage& atlas) {
    const int scale = 8, gap = 10;
    const auto& tools = editorart::tools();
    QImage out(48 * scale + 2 * gap, 16 * scale + 3 * gap + 2 * 30 * 2 + gap, QImage::Format_RGB888);
    out.fill(QColor(0x26, 0x26, 0x2a));
    QPainter p(&out);
    p.drawImage(QRect(gap, gap, 48 * scale, 16 * scale), strip);
    const int top = 16 * scale + 2 * gap;
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const int col = int(i % 6), row = int(i / 6);
        p.drawImage(QPoint(gap + col * 64, top + row * (60 + gap)), editorart::toolPicture(atlas, tools[i]).scaled(60, 60));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <assets folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    try {
        const Sources src = loadSources(out + "/src");
        const QImage atlas = skin::build(src);
        save(atlas, out + "/nativeskin.bmp");
        const QImage paper = pictures::paper(), titleName = pictures::titleName(),
                     titlePresents = pictures::titlePresents(), flagEnglish = pictures::flagEnglish(),
                     flagRussian = pictures::flagRussian();
        save(paper, out + "/paper.jpg", 88);
        save(titleName, out + "/titlename.jpg", 95);
        save(titlePresents, out + "/titlepresents.jpg", 95);
        save(flagEnglish, out + "/flag_en.bmp");
        save(flagRussian, out + "/flag_ru.bmp");
        const QImage strip = editorart::strip(src);
        save(strip, out + "/editor/Image1.bmp");
        for (const auto& tool : editorart::tools())
            save(editorart::toolPicture(atlas, tool), out + "/editor/tools/" + tool.name + ".bmp");
        save(atlas, out + "/doc/atlas.png");
        save(previews::atlasEnlarged(atlas, 4), out + "/doc/atlas-4x.png");
        save(previews::sampleLevel(atlas), out + "/doc/sample-level.png");
        save(editorSheet(strip, atlas), out + "/doc/editor-8x.png");
        save(previews::menuPictures(paper, titleName, titlePresents, flagEnglish, flagRussian),
             out + "/doc/menu-pictures.png");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
