// assetgen: draws every picture stored with the windows from text sources.
//
//   assetgen <pictures folder> [<output folder>]
//   assetgen --skins <skins folder> [<output folder>]
//
// Reads <pictures folder>/src/*.txt (assets/pictures in this repository) and
// writes the pictures, and the README's illustrations under doc/, into the
// output folder, by default the pictures folder itself. With --skins it draws
// the skins that ship with the game (assets/skins) the same way. Same
// sources, same pixels.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "editorart.h"
#include "icons.h"
#include "pictures.h"
#include "previews.h"
#include "shippedskins.h"
#include "skin.h"

namespace {

// Every bitmap we ship is read by our own codec too: keep them in the plain
// form (40-byte header, 24 bits, uncompressed) whatever Qt's writer prefers.
void checkPlain24Bit(const QString& path) {
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(54) : QByteArray();
    auto le = [&](int at, int n) {
        std::uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | std::uint8_t(head[at + i]);
        return v;
    };
    if (head.size() < 54 || !head.startsWith("BM") || le(14, 4) != 40 || le(28, 2) != 24 || le(30, 4) != 0)
        throw std::runtime_error(path.toStdString() + " is not a plain 24-bit bitmap");
}

void save(const QImage& image, const QString& path, int quality = -1) {
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, nullptr, quality))
        throw std::runtime_error("cannot write " + path.toStdString());
    if (path.endsWith(".bmp"))
        checkPlain24Bit(path);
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

// Each shipped skin with its enlargement and sample level for the README.
void writeShippedSkins(const QString& in, const QString& out) {
    for (const auto& shipped : shippedskins::build(in)) {
        save(shipped.atlas, out + "/" + shipped.name + ".bmp");
        save(previews::atlasEnlarged(shipped.atlas, 4), out + "/doc/" + shipped.name + "-4x.png");
        save(previews::sampleLevel(shipped.atlas), out + "/doc/" + shipped.name + "-level.png");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool skins = argc > 1 && std::strcmp(argv[1], "--skins") == 0;
    const int first = skins ? 2 : 1;
    if (argc != first + 1 && argc != first + 2) {
        std::fprintf(stderr, "usage: assetgen <pictures folder> [<output folder>]\n"
                             "       assetgen --skins <skins folder> [<output folder>]\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[first]);
    const QString out = argc == first + 2 ? QString::fromLocal8Bit(argv[first + 1]) : in;
    try {
        if (skins) {
            writeShippedSkins(in, out);
            return 0;
        }
        const Sources src = loadSources(in + "/src");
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
        for (const icons::Icon& icon : icons::all(atlas))
            save(icon.image, out + "/icons/" + icon.program + "-" + QString::number(icon.size) + ".png");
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
