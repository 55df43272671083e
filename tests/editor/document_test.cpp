// The level document without a window: strokes inside, out and back, steps
// that change nothing, palette pictures painted and undone back to the
// bytes they were saved as, the refusal, the picker and "Make room".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bmpcodec.h"
#include "cellkind.h"
#include "leveldocument.h"
#include "strokeline.h"

namespace {

using Rows = std::vector<std::string>;
using Cells = std::vector<CellPos>;
using Bytes = std::vector<std::uint8_t>;

constexpr Rgb outsideTable{1, 2, 3};   // no kind's colour

Rows templateRows()
{
    Rows rows(40, "#" + std::string(58, '.') + "#");
    rows.front() = rows.back() = std::string(60, '#');
    return rows;
}

Rows withCells(Rows rows, const Cells& cells, char c)
{
    for (const CellPos p : cells) rows[std::size_t(p.y)][std::size_t(p.x)] = c;
    return rows;
}

Cells row(int y, int from, int to)
{
    Cells cells;
    for (int x = from; from <= to ? x <= to : x >= to; from <= to ? ++x : --x) cells.push_back({x, y});
    return cells;
}

Cells operator+(Cells a, const Cells& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Rows rowsOf(const Bitmap& picture)
{
    Rows rows;
    for (int y = 0; y < 40; ++y) {
        std::string line;
        for (int x = 0; x < 60; ++x) {
            const Rgb c = picture.pixel(x, y);
            const cell::Kind kind = cell::fromColour(c);
            line += cell::colour(kind) == c ? cell::toAscii(kind) : '?';
        }
        rows.push_back(line);
    }
    return rows;
}

Bitmap pictureOf(const Rows& rows, PixelFormat format = {})
{
    Bitmap picture(int(rows[0].size()), int(rows.size()), std::move(format));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const char c = rows[std::size_t(y)][std::size_t(x)];
            picture.setPixel(x, y, c == '?' ? outsideTable : cell::colour(*cell::fromAscii(c)));
        }
    return picture;
}

PixelFormat paletteFormat(int bits, std::vector<Rgb> palette)
{
    PixelFormat format;
    format.bitsPerPixel = bits;
    format.palette = std::move(palette);
    return format;
}

// The picture as a file would hold it, and back: what loading a saved file gives.
Bitmap throughFile(const Bitmap& picture)
{
    const Bytes bytes = writeBmp(picture);
    return *readBmp(bytes.data(), bytes.size()).bitmap;
}

// A freehand stroke through the given cells: the press at the first.
std::optional<cell::Kind> stroke(LevelDocument& doc, cell::Kind kind, const Cells& positions)
{
    doc.beginStroke();
    std::optional<cell::Kind> refused;
    for (const CellPos p : positions)
        if (!refused) refused = doc.strokeTo(cell::colour(kind), p);
    doc.endStroke();
    return refused;
}

// A palette of 16 entries, all used by the level: ring red, and inside
// every other colour once, the rest black; lime and `missing` are not there.
// One entry is a repeat of black that no pixel is written with, unless
// `full`.
Bitmap fullPaletteLevel(Rgb missing, bool full)
{
    std::vector<Rgb> palette;
    for (const Rgb c : standardPalette())
        if (c != cell::colour(cell::player) && c != missing) palette.push_back(c);
    palette.push_back(outsideTable);
    if (!full) palette.push_back(Rgb{0, 0, 0});
    while (palette.size() < 16) palette.push_back(Rgb{0, 0, std::uint8_t(255 - palette.size())});
    Bitmap picture(60, 40, paletteFormat(4, palette));
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 40; ++y)
            picture.setPixel(x, y, x == 0 || y == 0 || x == 59 || y == 39 ? Rgb{255, 0, 0} : Rgb{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i) picture.setPixel(int(i) + 1, 38, palette[i]);
    return throughFile(picture);
}

// Five colours: ring, ground, a player, a diamond and a black row.
Rows fiveColourRows()
{
    Rows rows = withCells(withCells(templateRows(), {{5, 5}}, '@'), {{7, 5}}, '*');
    return withCells(rows, row(30, 1, 58), ' ');
}

}  // namespace

// Strokes given as the cells under the pointer, press first: what they paint.
TEST(EditorDocument, StrokesPaintWhereTheirSegmentsLieInsideTheReach)
{
    struct Case {
        const char* name;
        Cells positions;
        Cells painted;
    };
    const Case cases[] = {
        {"inside", {{3, 5}, {9, 5}}, row(5, 3, 9)},
        {"a press outside paints nothing", {{59, 10}}, {}},
        {"a press on the ring, then in: from the edge on", {{0, 10}, {5, 10}, {8, 10}}, row(10, 1, 8)},
        {"fast out past the right edge and back along another row",
         {{10, 20}, {40, 20}, {70, 20}, {70, 24}, {40, 24}, {10, 24}},
         row(20, 10, 58) + row(24, 58, 10)},
        {"out at the left and back", {{5, 12}, {0, 12}, {0, 25}, {4, 25}}, row(12, 1, 5) + row(25, 1, 4)},
        {"out at the bottom, along the ring, back in", {{12, 36}, {12, 39}, {17, 39}, {17, 37}, {19, 37}},
         Cells{{12, 36}, {12, 37}, {12, 38}, {17, 38}, {17, 37}, {18, 37}, {19, 37}}},
        {"far off the field and back", {{30, 10}, {100000, 10}, {-100000, 10}},
         row(10, 1, 58)},
        {"a segment with both ends outside paints its chord", {{5, 5}, {-5, 5}, {-5, 20}, {70, 20}},
         row(5, 1, 5) + row(20, 1, 58)},
        {"a segment that passes outside the field misses it", {{5, 5}, {-5, 5}, {-5, -20}, {70, -20}}, row(5, 1, 5)},
    };
    for (const Case& c : cases) {
        LevelDocument doc;
        stroke(doc, cell::stone, c.positions);
        EXPECT_EQ(rowsOf(doc.picture()), withCells(templateRows(), c.painted, 'o')) << c.name;
        EXPECT_EQ(doc.history().depth(), c.painted.empty() ? 0u : 1u) << c.name;
        EXPECT_EQ(doc.modified(), !c.painted.empty()) << c.name;
    }
}

// A slanted way out: the cells inside are those of the line up to the edge,
// ending on column 58.
TEST(EditorDocument, ASlantedStrokeOutEndsOnTheEdge)
{
    LevelDocument doc;
    stroke(doc, cell::diamond, {{50, 30}, {62, 34}});
    Rows expected = withCells(templateRows(), lineCells({50, 30}, {58, 33}), '*');
    EXPECT_EQ(rowsOf(doc.picture()), expected);
    EXPECT_EQ(clippedLineCells({50, 30}, {62, 34}, LevelDocument::reach).back(), (CellPos{58, 33}));
}

// Nothing changed, no step: undo then takes back the stroke before. The
// paint still sets "Modified".
TEST(EditorDocument, AStrokeThatChangesNothingIsNoStep)
{
    struct Case {
        const char* name;
        void (*act)(LevelDocument&);
    };
    const Case cases[] = {
        {"ground on ground", [](LevelDocument& d) { stroke(d, cell::ground, {{5, 5}, {9, 5}}); }},
        {"a fill with the region's own colour", [](LevelDocument& d) { d.fillAt(cell::colour(cell::ground), {20, 20}); }},
        {"a rectangle of ground", [](LevelDocument& d) {
             d.paintShape(Shape::rectangle, cell::colour(cell::ground), {3, 3}, {9, 9});
         }},
        {"the player painted where it stands", [](LevelDocument& d) { stroke(d, cell::player, {{30, 30}}); }},
        {"a stone painted and taken back in one stroke", [](LevelDocument& d) {
             d.beginStroke();
             d.strokeTo(cell::colour(cell::stone), {7, 7});
             d.beginStroke();   // a second button: the same step
             d.strokeTo(cell::colour(cell::ground), {7, 7});
             d.endStroke();
         }},
    };
    for (const Case& c : cases) {
        LevelDocument doc;
        stroke(doc, cell::player, {{30, 30}});
        stroke(doc, cell::diamond, {{10, 10}});
        doc.markSaved();
        c.act(doc);
        EXPECT_EQ(doc.history().depth(), 2u) << c.name;
        EXPECT_TRUE(doc.modified()) << c.name;
        ASSERT_TRUE(doc.undo()) << c.name;
        EXPECT_EQ(rowsOf(doc.picture()), withCells(templateRows(), {{30, 30}}, '@')) << c.name;
    }
}

// Pictures whose palette lacks kinds: painted, undone to the state saved,
// the file bytes are the saved ones again; redone, the painted ones.
TEST(EditorDocument, PaletteGrowingPaintsUndoToTheSavedBytes)
{
    const Rgb walls{255, 0, 0}, ground{128, 0, 0}, lime{0, 255, 0}, black{0, 0, 0};
    struct Case {
        const char* name;
        Bitmap picture;
    };
    const Rows five = fiveColourRows();
    const Case cases[] = {
        {"4 bits, five entries", throughFile(pictureOf(five, paletteFormat(4, {walls, ground, lime, {0, 0, 255}, black})))},
        {"4 bits, five colours padded to 16 with black",
         throughFile(pictureOf(five, paletteFormat(4, {walls, ground, lime, {0, 0, 255}, black, black, black, black,
                                                       black, black, black, black, black, black, black, black})))},
        {"8 bits, five entries", throughFile(pictureOf(five, paletteFormat(8, {black, walls, ground, lime, {0, 0, 255}})))},
        {"4 bits, the standard palette", throughFile(pictureOf(five, paletteFormat(4, standardPalette())))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes loaded = writeBmp(c.picture);
        LevelDocument doc;
        doc.load(c.picture);
        // A yellow enemy, a stone line, a fill of bombs, a player moved.
        ASSERT_FALSE(stroke(doc, cell::yenemy, {{10, 10}, {12, 10}}));
        ASSERT_FALSE(doc.paintShape(Shape::line, cell::colour(cell::stone), {3, 20}, {20, 20}));
        ASSERT_FALSE(doc.fillAt(cell::colour(cell::bomb), {30, 30}));
        ASSERT_FALSE(stroke(doc, cell::player, {{40, 8}}));
        const Bytes painted = writeBmp(doc.picture());
        const Rows paintedRows = rowsOf(doc.picture());
        EXPECT_EQ(rowsOf(throughFile(doc.picture())), paintedRows) << "the file holds what was painted";
        EXPECT_EQ(doc.history().depth(), 4u);
        while (doc.undo()) {
        }
        EXPECT_EQ(writeBmp(doc.picture()), loaded);
        EXPECT_FALSE(doc.modified());
        while (doc.redo()) {
        }
        EXPECT_EQ(writeBmp(doc.picture()), painted);
        EXPECT_TRUE(doc.modified());

        // Saved halfway: undo back to there gives that file.
        doc.undo();
        doc.undo();
        doc.markSaved();
        const Bytes halfway = writeBmp(doc.picture());
        doc.redo();
        doc.undo();
        EXPECT_EQ(writeBmp(doc.picture()), halfway);
        EXPECT_FALSE(doc.modified());
    }
}

// The palette has one free entry, which the player takes at the press; the
// next cell would turn that player into ground, which has no room: the
// stroke ends there with its step closed, and undo gives the file back.
TEST(EditorDocument, ARefusalEndsTheStrokeAndItsStepCanBeUndoneAtOnce)
{
    const Bitmap picture = fullPaletteLevel(cell::colour(cell::ground), false);
    const Bytes loaded = writeBmp(picture);
    LevelDocument doc;
    doc.load(picture);
    const Rgb lime = cell::colour(cell::player);
    doc.beginStroke();
    EXPECT_EQ(doc.strokeTo(lime, {10, 10}), std::nullopt);
    EXPECT_EQ(doc.strokeTo(lime, {12, 10}), cell::ground);
    EXPECT_FALSE(doc.strokeOpen());
    EXPECT_TRUE(doc.canUndo()) << "before the release";
    EXPECT_EQ(doc.strokeTo(lime, {14, 10}), std::nullopt) << "the stroke has ended";
    doc.endStroke();   // the release
    EXPECT_EQ(doc.history().depth(), 1u);
    Rows expected = rowsOf(picture);
    expected[10][10] = '@';
    EXPECT_EQ(rowsOf(doc.picture()), expected);
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(writeBmp(doc.picture()), loaded);
    EXPECT_FALSE(doc.modified());

    // Refused at the press: nothing changed, no step, nothing left open.
    LevelDocument full;
    full.load(fullPaletteLevel(cell::colour(cell::diamond), true));
    EXPECT_EQ(stroke(full, cell::diamond, {{5, 5}, {6, 5}}), cell::diamond);
    EXPECT_EQ(full.history().depth(), 0u);
    EXPECT_FALSE(full.strokeOpen());
    EXPECT_FALSE(full.modified());
}

TEST(EditorDocument, ThePickerReadsTheKindACellShows)
{
    Rows rows = withCells(templateRows(), {{5, 5}}, '@');
    rows = withCells(rows, {{6, 5}}, '?');
    rows = withCells(rows, {{7, 5}}, ' ');
    rows = withCells(rows, {{8, 5}}, 'O');
    LevelDocument doc;
    doc.load(pictureOf(rows));
    struct Case {
        CellPos at;
        std::optional<cell::Kind> kind;
    };
    const Case cases[] = {
        {{5, 5}, cell::player}, {{6, 5}, cell::ground},  // a colour outside the table shows ground
        {{7, 5}, cell::empty},  {{8, 5}, cell::oenemy},
        {{0, 0}, cell::rwall},  {{59, 39}, cell::rwall}, // the ring is read, though not painted
        {{9, 5}, cell::ground}, {{60, 5}, std::nullopt}, {{-1, 5}, std::nullopt}, {{5, 40}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(doc.kindAt(c.at), c.kind) << c.at.x << ", " << c.at.y;

    // Beyond the edge of a smaller picture the field shows ground.
    LevelDocument small;
    small.load(Bitmap(20, 10));
    EXPECT_EQ(small.kindAt({30, 30}), cell::ground);
    EXPECT_EQ(small.kindAt({3, 3}), cell::empty);
}

// "Make room for all kinds": one step to a format that holds every kind; a
// picture that holds them already is left alone.
TEST(EditorDocument, MakeRoomForAllKindsIsOneStepThatUndoesToTheSavedBytes)
{
    struct Case {
        const char* name;
        Bitmap picture;
        int bitsAfter;   // 0: nothing to do
    };
    Bitmap oneBit(60, 40, paletteFormat(1, {{0, 0, 0}, {255, 255, 255}}));
    PixelFormat sixteen;
    sixteen.bitsPerPixel = 16;
    const Case cases[] = {
        {"4 bits, every entry used, without lime and maroon", fullPaletteLevel(cell::colour(cell::ground), true), 24},
        {"1 bit", throughFile(oneBit), 24},
        {"4 bits, one free entry for two missing kinds", fullPaletteLevel(cell::colour(cell::ground), false), 24},
        {"4 bits, five entries: room for the other seven",
         throughFile(pictureOf(fiveColourRows(), paletteFormat(4, {{255, 0, 0}, {128, 0, 0}, {0, 255, 0}, {0, 0, 255}, {}}))),
         0},
        {"the standard 16 colours", throughFile(pictureOf(templateRows(), paletteFormat(4, standardPalette()))), 0},
        {"16 bits, 5-5-5", throughFile(pictureOf(templateRows(), sixteen)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes loaded = writeBmp(c.picture);
        LevelDocument doc;
        doc.load(c.picture);
        EXPECT_EQ(doc.makeRoomForAllKinds(), c.bitsAfter != 0);
        EXPECT_EQ(doc.history().depth(), c.bitsAfter ? 1u : 0u);
        EXPECT_EQ(doc.modified(), c.bitsAfter != 0);
        if (c.bitsAfter) {
            EXPECT_EQ(doc.picture().format().bitsPerPixel, c.bitsAfter);
        }
        EXPECT_EQ(rowsOf(doc.picture()), rowsOf(c.picture)) << "the cells stay";
        // Every kind can be painted now (a picture with the room still needs it at the time).
        for (int kind = 0; kind < cell::kindCount; ++kind)
            EXPECT_EQ(stroke(doc, cell::Kind(kind), {{2 + 2 * kind, 20}}), std::nullopt) << cell::name(std::uint8_t(kind));
        for (int kind = 0; kind < cell::kindCount; ++kind) EXPECT_EQ(doc.kindAt({2 + 2 * kind, 20}), cell::Kind(kind));
        EXPECT_EQ(rowsOf(throughFile(doc.picture())), rowsOf(doc.picture()));
        while (doc.undo()) {
        }
        EXPECT_EQ(writeBmp(doc.picture()), loaded);
        EXPECT_FALSE(doc.modified());
    }
}

// Load and New level start afresh: nothing to undo, not modified; New level
// makes the format hold every kind.
TEST(EditorDocument, LoadAndNewLevelStartAFreshHistory)
{
    LevelDocument doc;
    stroke(doc, cell::diamond, {{3, 3}});
    doc.load(fullPaletteLevel(cell::colour(cell::ground), true));
    EXPECT_FALSE(doc.canUndo());
    EXPECT_FALSE(doc.modified());
    stroke(doc, cell::stone, {{3, 3}});
    doc.newLevel();
    EXPECT_FALSE(doc.canUndo());
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(rowsOf(doc.picture()), templateRows());
    // The template covers the whole 60 x 40 picture: its old colours are
    // gone, and the 4-bit palette has room for the twelve.
    EXPECT_EQ(doc.picture().format().bitsPerPixel, 4);
    EXPECT_EQ(doc.counts(), countLevel(doc.picture()));
    for (int kind = 0; kind < cell::kindCount; ++kind)
        EXPECT_EQ(stroke(doc, cell::Kind(kind), {{2 + 2 * kind, 20}}), std::nullopt) << cell::name(std::uint8_t(kind));
}
