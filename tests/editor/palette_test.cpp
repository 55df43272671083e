// A tool never stores another kind than it shows: painted into pictures
// whose palette lacks the tool's colour, with and without a free entry, the
// screen, the picture and the file written from it name the same kinds.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "bmpcodec.h"
#include "editorfixture.h"
#include "tooltable.h"

namespace {

using Rows = std::vector<std::string>;

// Every kind but the tool's: walls on the ring, a row of each other kind,
// a player when the tool is not the player, the rest ground or empty.
Rows fieldWithout(cell::Kind tool)
{
    const char wall = cell::toAscii(tool == cell::rwall ? cell::fwall : cell::rwall);
    const char inside = cell::toAscii(tool == cell::ground ? cell::empty : cell::ground);
    Rows rows(40, std::string(1, wall) + std::string(58, inside) + std::string(1, wall));
    rows.front() = rows.back() = std::string(60, wall);
    int x = 1;
    for (int code = 0; code < cell::kindCount; ++code)
        if (code != tool && code != cell::player) rows[30][std::size_t(x++)] = cell::toAscii(std::uint8_t(code));
    if (tool != cell::player) rows[35][40] = cell::toAscii(cell::player);
    return rows;
}

std::vector<Rgb> standardWithout(Rgb missing)
{
    std::vector<Rgb> palette = standardPalette();
    palette.erase(std::find(palette.begin(), palette.end(), missing));
    return palette;
}

PixelFormat paletteFormat(int bits, std::vector<Rgb> palette)
{
    PixelFormat format;
    format.bitsPerPixel = bits;
    format.palette = std::move(palette);
    return format;
}

enum class Expect { paints, refused };

struct Case {
    const char* name;
    // The picture's format for a tool of this colour; extraColumns on the
    // right hold one pixel of each palette entry, so none of them is free.
    PixelFormat (*format)(Rgb toolColour);
    int extraColumns;
    Expect expect;
};

const Case cases[] = {
    {"the standard 16 colours", [](Rgb) { return paletteFormat(4, standardPalette()); }, 0, Expect::paints},
    {"15 colours without the tool's, one entry free",
     [](Rgb c) { return paletteFormat(4, standardWithout(c)); }, 0, Expect::paints},
    {"16 entries, the tool's colour repeating black",
     [](Rgb c) {
         std::vector<Rgb> palette = standardWithout(c);
         palette.push_back(Rgb{0, 0, 0});
         return paletteFormat(4, palette);
     },
     0, Expect::paints},
    {"16 used entries without the tool's colour",
     [](Rgb c) {
         std::vector<Rgb> palette = standardWithout(c);
         palette.push_back(Rgb{10, 20, 30});
         return paletteFormat(4, palette);
     },
     1, Expect::refused},
    {"8 bits, the 15 others", [](Rgb c) { return paletteFormat(8, standardWithout(c)); }, 0, Expect::paints},
    {"24 bits", [](Rgb) { return PixelFormat{}; }, 0, Expect::paints},
};

// The picture of the case: the field in its top-left 60 x 40 pixels, read
// back from a file as the user would load it.
Bitmap pictureFor(const Case& c, const Tool& tool)
{
    const Rows rows = fieldWithout(tool.kind);
    PixelFormat format = c.format(tool.colour());
    Bitmap picture(60 + c.extraColumns, 40, format);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            picture.setPixel(x, y, cell::colour(*cell::fromAscii(rows[std::size_t(y)][std::size_t(x)])));
    for (int x = 60; x < picture.width(); ++x)
        for (int y = 0; y < 40; ++y)
            picture.setPixel(x, y, format.palette[std::size_t(y) % format.palette.size()]);
    return picture;
}

}  // namespace

// Each case loads its picture over the one painted before: the "Save
// changes?" question is answered "Discard".
class EditorPalette : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        log.answer = EditorDialogs::Answer::Discard;
    }
};

TEST_F(EditorPalette, EveryToolStoresWhatItShowsOrTellsWhyItCannot)
{
    for (const Case& c : cases)
        for (const Tool& tool : tools) {
            SCOPED_TRACE(std::string(c.name) + ", tool " + cell::name(tool.kind));
            log.messages.clear();
            load(writePicture(QStringLiteral("before.bmp"), pictureFor(c, tool)));
            ASSERT_TRUE(log.messages.isEmpty());
            const Rows before = levelRows();
            ASSERT_TRUE(sameRows(before, fieldWithout(tool.kind)));
            const int bits = form->level_source.format().bitsPerPixel;

            // A drag over three cells.
            selectTool(tool.kind);
            press(10 * 8 + 4, 10 * 8 + 4);
            move(11 * 8 + 4, 10 * 8 + 4);
            move(12 * 8 + 4, 10 * 8 + 4);
            release(12 * 8 + 4, 10 * 8 + 4);
            QCoreApplication::processEvents();

            Rows expected = before;
            if (c.expect == Expect::paints) {
                if (tool.kind == cell::player) std::replace(expected[35].begin(), expected[35].end(), '@', '.');
                const char painted = cell::toAscii(tool.kind);
                for (int x = 10; x <= 12; ++x) expected[10][std::size_t(x)] = painted;
                if (tool.kind == cell::player) expected[10][10] = expected[10][11] = '.';
                EXPECT_TRUE(log.messages.isEmpty()) << log.messages.join(QLatin1Char('\n')).toStdString();
            } else {
                ASSERT_EQ(log.messages.size(), 1) << "told once for the whole stroke";
                EXPECT_TRUE(log.messages[0].contains(QString::fromLatin1(tool.hintEnglish)))
                    << log.messages[0].toStdString();
                EXPECT_FALSE(form->mousepressed);
            }
            EXPECT_TRUE(sameRows(levelRows(), expected));
            EXPECT_TRUE(sameRows(shownRows(), expected));
            EXPECT_EQ(form->level_source.format().bitsPerPixel, bits) << "the format stays";

            // What the file holds is what was shown.
            load(writePicture(QStringLiteral("after.bmp"), form->level_source));
            EXPECT_TRUE(sameRows(levelRows(), expected));
        }
}

// The player tool turns the other player into ground, so it needs room for
// both colours; a lone player needs its own only.
TEST_F(EditorPalette, ThePlayerToolMovesAPlayerOnlyWhereGroundCanBeStored)
{
    struct Step {
        const char* name;
        bool anotherPlayer;
        bool paints;
    };
    const Step steps[] = {{"a player to move", true, false}, {"no other player", false, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        log.messages.clear();
        // Without maroon and with every entry used; the inside is empty.
        Case noGround = cases[3];
        Bitmap picture = pictureFor(noGround, toolOf(cell::ground));
        if (!step.anotherPlayer) picture.setPixel(40, 35, cell::colour(cell::empty));
        load(writePicture(QStringLiteral("noground.bmp"), picture));
        const Rows before = levelRows();
        paint(cell::player, 10, 10);
        QCoreApplication::processEvents();
        Rows expected = before;
        if (step.paints) expected[10][10] = '@';
        EXPECT_TRUE(sameRows(levelRows(), expected));
        EXPECT_TRUE(sameRows(shownRows(), expected));
        ASSERT_EQ(log.messages.size(), step.paints ? 0 : 1);
        if (!step.paints) {
            EXPECT_TRUE(log.messages[0].contains(QStringLiteral("\"Ground\"")));
        }
    }
}

// The advice of the refusal holds: after New level every kind can be painted,
// in the picture's own format where it has room, else in 24 bits.
TEST_F(EditorPalette, AfterNewLevelEveryKindCanBePainted)
{
    struct Step {
        const char* name;
        Bitmap picture;
        int bitsAfter;
    };
    Step steps[] = {
        {"4 bits without lime, every entry used inside the field",
         [] {
             Bitmap p = pictureFor(cases[3], toolOf(cell::player));
             Bitmap inside(60, 40, p.format());
             for (int x = 0; x < 60; ++x)
                 for (int y = 0; y < 40; ++y) inside.setPixel(x, y, p.pixel(x, y));
             for (int x = 1; x <= 16; ++x) inside.setPixel(x, 37, p.pixel(60, x - 1));
             return inside;
         }(),
         4},
        {"the same with the entries used beyond the field", pictureFor(cases[3], toolOf(cell::player)), 24},
        {"1 bit, black and white",
         [] {
             Bitmap p(60, 40, paletteFormat(1, {{0, 0, 0}, {255, 255, 255}}));
             for (int x = 0; x < 60; ++x) p.setPixel(x, 39, Rgb{255, 255, 255});
             return p;
         }(),
         24},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        log.messages.clear();
        load(writePicture(QStringLiteral("narrow.bmp"), step.picture));
        paint(cell::player, 3, 3);
        QCoreApplication::processEvents();
        ASSERT_EQ(log.messages.size(), 1) << "no room before New level";
        log.messages.clear();
        form->Newlevel1Click();
        EXPECT_EQ(form->level_source.format().bitsPerPixel, step.bitsAfter);
        EXPECT_EQ(form->level_source.width(), step.picture.width());
        Rows expected = templateRows();
        for (const Tool& tool : tools) {
            const int x = 2 + 2 * tool.kind;
            paint(tool.kind, x, 5);
            expected[5][std::size_t(x)] = cell::toAscii(tool.kind);
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(log.messages.isEmpty()) << log.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(sameRows(levelRows(), expected));
        EXPECT_TRUE(sameRows(shownRows(), expected));
        load(writePicture(QStringLiteral("saved.bmp"), form->level_source));
        EXPECT_TRUE(sameRows(levelRows(), expected));
        // Beyond the field the picture keeps what it held.
        for (int x = 60; x < step.picture.width(); ++x)
            EXPECT_EQ(form->level_source.pixel(x, 7), step.picture.pixel(x, 7)) << x;
    }
}

// The refusal closes the stroke's step at once: Undo is offered while the
// button is still down (the release may never reach the level), and Ctrl+Z
// takes back the stroke before.
TEST_F(EditorPalette, UndoIsOfferedRightAfterARefusal)
{
    load(writePicture(QStringLiteral("full.bmp"), pictureFor(cases[3], toolOf(cell::diamond))));
    const Rows loaded = levelRows();
    paint(cell::stone, 12, 12);   // gray is in the palette
    selectTool(cell::diamond);
    press(20 * 8 + 4, 20 * 8 + 4);
    move(22 * 8 + 4, 20 * 8 + 4);
    QCoreApplication::processEvents();
    ASSERT_EQ(log.messages.size(), 1);
    EXPECT_TRUE(form->Undo1->isEnabled()) << "while the button is down";
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(sameRows(levelRows(), loaded));
    EXPECT_FALSE(form->modified());
    EXPECT_FALSE(form->statuslabel->isVisible());
    release(22 * 8 + 4, 20 * 8 + 4);
    EXPECT_TRUE(sameRows(levelRows(), loaded));
    EXPECT_TRUE(form->Redo1->isEnabled());
}

// The refusal names "Make room for all kinds" in the window's language; the
// command turns the picture into one that holds every kind, as one step
// that sets "Modified" and undoes to the loaded file's bytes.
TEST_F(EditorPalette, MakeRoomForAllKindsIsNamedByTheRefusalAndLetsEveryKindPaint)
{
    const QString path = writePicture(QStringLiteral("full.bmp"), pictureFor(cases[3], toolOf(cell::diamond)));
    const QByteArray file = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    for (bool english : {true, false}) {
        english ? form->English1Click() : form->Russian1Click();
        load(path);
        log.messages.clear();
        EXPECT_TRUE(form->Makeroom1->isEnabled());
        paint(cell::diamond, 10, 10);
        QCoreApplication::processEvents();
        ASSERT_EQ(log.messages.size(), 1);
        const QString command = english ? QStringLiteral("Edit -> Make room for all kinds")
                                        : QStringLiteral("Правка -> Место для всех элементов");
        EXPECT_TRUE(log.messages[0].contains(command)) << log.messages[0].toStdString();

        form->Makeroom1->trigger();
        EXPECT_EQ(form->level_source.format().bitsPerPixel, 24);
        EXPECT_TRUE(form->modified());
        EXPECT_TRUE(form->statuslabel->isVisible());
        EXPECT_FALSE(form->Makeroom1->isEnabled()) << "nothing more to make room for";
        const Rows before = levelRows();
        paint(cell::diamond, 10, 10);
        QCoreApplication::processEvents();
        EXPECT_EQ(log.messages.size(), 1) << "no second refusal";
        EXPECT_TRUE(sameRows(levelRows(), withCells(before, {{10, 10}}, '*')));

        form->Undo1Click();
        form->Undo1Click();
        EXPECT_EQ(form->level_source.format().bitsPerPixel, 4);
        EXPECT_FALSE(form->modified());
        form->Savelevel1Click();
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), file) << "undone to the file as loaded";
    }
}

// A picture that holds every kind has nothing to make room for.
TEST_F(EditorPalette, MakeRoomIsOfferedOnlyWhereAKindHasNoRoom)
{
    EXPECT_FALSE(form->Makeroom1->isEnabled()) << "the template";
    for (const Case& c : cases) {
        load(writePicture(QStringLiteral("any.bmp"), pictureFor(c, toolOf(cell::diamond))));
        EXPECT_EQ(form->Makeroom1->isEnabled(), c.expect == Expect::refused) << c.name;
    }
}
