/*
 * Reads the text-art palette and sprite files and paints sprites into images. Both loaders read
 * lines through readLines and skip blank lines and '#' lines. They report bad input as
 * runtime_error, giving the path and a 1-based line number. paint looks each sprite character up
 * in an optional recolour map before the palette, and treats '.' as transparent.
 */
#include "textart.h"

#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace textart {
namespace {

std::vector<std::string> readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    std::vector<std::string> lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        std::string line = in.readLine().toStdString();
        // Only trailing spaces and carriage returns are trimmed, so trailing spaces do not count
        // toward a row's width.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

[[noreturn]] void fail(const QString& path, std::size_t line, const std::string& what) {
    // line is zero-based, so it is printed plus one.
    throw std::runtime_error(path.toStdString() + ":" + std::to_string(line + 1) + ": " + what);
}

}  // namespace

Palette loadPalette(const QString& path) {
    Palette palette;
    const auto lines = readLines(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line[0] == '#')
            continue;
        // A size of at least 8 guarantees that substr(2, 6) has six characters; for example, "a
        // 3366cc shade" reads '#3366cc'.
        if (line.size() < 8 || line[1] != ' ')
            fail(path, i, "expected: <char> RRGGBB [comment]");
        const QColor colour(QString::fromStdString("#" + line.substr(2, 6)));
        // '.' is reserved because paint treats it as a transparent pixel.
        if (!colour.isValid() || line[0] == '.')
            fail(path, i, "bad colour or reserved character '.'");
        // emplace returns false when the character is already present.
        if (!palette.emplace(line[0], colour).second)
            fail(path, i, std::string("character defined twice: ") + line[0]);
    }
    return palette;
}

Sprites loadSprites(const QString& path) {
    Sprites sprites;
    Sprite* current = nullptr;
    const auto lines = readLines(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // This header test runs before the comment skip, so a line beginning "==" always starts a
        // new sprite. The name is the rest of the line, with leading spaces removed.
        if (line.rfind("==", 0) == 0) {
            std::string name = line.substr(2);
            name.erase(0, name.find_first_not_of(' '));
            if (name.empty() || sprites.count(name))
                fail(path, i, "missing or repeated sprite name");
            current = &sprites[name];
            current->name = name;
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        if (!current)
            fail(path, i, "pixel row before the first '== name'");
        // Each row must match the width of the sprite's first row.
        if (!current->rows.empty() && line.size() != current->rows.front().size())
            fail(path, i, "row width differs from the sprite's first row");
        current->rows.push_back(line);
    }
    return sprites;
}

const Sprite& get(const Sprites& sprites, const std::string& name) {
    const auto it = sprites.find(name);
    if (it == sprites.end())
        throw std::runtime_error("no sprite named " + name);
    return it->second;
}

// Recolour entries override the palette for this call only. mirror flips columns within the
// sprite's width: with w = 5, column 0 lands at x + 4. Pixels outside the image are skipped, so
// sprites may hang over its edges.
void paint(QImage& image, int x, int y, const Sprite& sprite, const Palette& palette,
           const Palette& recolour, bool mirror) {
    const int w = sprite.width();
    for (int row = 0; row < sprite.height(); ++row) {
        for (int col = 0; col < w; ++col) {
            const char c = sprite.rows[std::size_t(row)][std::size_t(col)];
            if (c == '.')
                continue;
            QColor colour;
            if (auto r = recolour.find(c); r != recolour.end())
                colour = r->second;
            else if (auto p = palette.find(c); p != palette.end())
                colour = p->second;
            else
                throw std::runtime_error("sprite " + sprite.name + ": character '" + c +
                                         "' is not in the palette");
            const int px = x + (mirror ? w - 1 - col : col);
            const int py = y + row;
            if (image.rect().contains(px, py))
                image.setPixelColor(px, py, colour);
        }
    }
}

}  // namespace textart
