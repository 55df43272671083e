/*
 * Sets up the editor tests. FakeDialogs records every dialog request in a DialogLog held by
 * reference and returns the canned answer stored there, so a test sets `log` fields, triggers a
 * command and then reads what was asked. Free helpers build, patch and compare levels as 40
 * strings of 60 characters. EditorFixture creates the real TForm1 in a temporary program folder
 * and drives its level view with mouse events at 8-pixel cell centres. It reads the level back two
 * ways: from the source bitmap and from the tiles actually drawn.
 */
#include "editorfixture.h"

#include <QDir>
#include <QAction>
#include <QTest>
#include <QToolButton>
#include <cstring>

#include "bmpcodec.h"
#include "cellkind.h"
#include "levelview.h"

QString FakeDialogs::openLevel(QWidget*, const FileDialogRequest& request)
{
    // Each request is kept in order, so a test can check how many dialogs opened and with what
    // folder, title and filter. An empty openAnswer plays Cancel.
    log_.openRequests.push_back(request);
    return log_.openAnswer;
}

QString FakeDialogs::saveLevel(QWidget*, const FileDialogRequest& request)
{
    log_.saveRequests.push_back(request);
    return log_.saveAnswer;
}

void FakeDialogs::message(QWidget*, const QString& text) { log_.messages << text; }

EditorDialogs::Answer FakeDialogs::askSaveChanges(QWidget*, const QString& question, const QString& save,
                                                  const QString& discard, const QString& cancel)
{
    // The question and its three button labels are joined with '|', so a test compares the whole
    // dialog as one string, such as "Save changes?|Save|Discard|Cancel".
    log_.questions << QStringList{question, save, discard, cancel}.join(QLatin1Char('|'));
    return log_.answer;
}

std::optional<StartCounts> FakeDialogs::askStartCounts(QWidget*, const StartCounts& proposed, bool)
{
    // The language flag is not recorded. Only the proposed counts are kept, and the canned answer
    // is returned whatever was proposed.
    log_.proposedCounts.push_back(proposed);
    return log_.countsAnswer;
}

Bitmap levelPicture(const std::vector<std::string>& rows, PixelFormat format)
{
    const int height = int(rows.size());
    // The width comes from the first row, so every row must be as long as it. No rows gives a 0 x
    // 0 picture.
    const int width = height ? int(rows[0].size()) : 0;
    Bitmap picture(width, height, std::move(format));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const char c = rows[std::size_t(y)][std::size_t(x)];
            // '?' is written as the raw colour {127, 0, 0} rather than through the cell table.
            // Every other character goes through cell::fromAscii and then cell::colour.
            picture.setPixel(x, y, c == '?' ? Rgb{127, 0, 0} : cell::colour(*cell::fromAscii(c)));
        }
    return picture;
}

::testing::AssertionResult sameRows(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    if (actual == expected) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // The loop runs to the longer of the two lengths, and a missing row prints as "(none)", so a
    // difference in row count is reported too. Only rows that differ are listed.
    for (std::size_t y = 0; y < std::max(actual.size(), expected.size()); ++y) {
        const std::string a = y < actual.size() ? actual[y] : "(none)";
        const std::string e = y < expected.size() ? expected[y] : "(none)";
        if (a != e) failure << "\nrow " << y << ":\n  is        " << a << "\n  should be " << e;
    }
    return failure;
}

std::vector<std::string> templateRows()
{
    // Each row is 1 + 58 + 1 = 60 characters: a wall at both edges and ground between. The first
    // and last rows are then made all wall.
    std::vector<std::string> rows(40, "#" + std::string(58, '.') + "#");
    rows.front() = rows.back() = std::string(60, '#');
    return rows;
}

std::vector<std::string> overlay(std::vector<std::string> rows, int x, int y, const std::vector<std::string>& block)
{
    // replace() overwrites exactly block[r].size() characters starting at column x, so row lengths
    // stay the same. The rows are taken by value, so the caller's copy is untouched.
    for (std::size_t r = 0; r < block.size(); ++r) rows[std::size_t(y) + r].replace(std::size_t(x), block[r].size(), block[r]);
    return rows;
}

std::vector<std::string> withCells(std::vector<std::string> rows, const std::vector<CellPos>& cells, char c)
{
    // p.y selects the row string and p.x the character within it.
    for (const CellPos p : cells) rows[std::size_t(p.y)][std::size_t(p.x)] = c;
    return rows;
}

void EditorFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    // The trailing slash lets every path be built by plain concatenation, as in D +
    // "levels/level1.bmp".
    restart(dir.path() + QLatin1Char('/'));
}

void EditorFixture::restart(const QString& folder)
{
    D = folder;
    // Assigning to form destroys any previous window first, so restart can be called in the middle
    // of a test. The new FakeDialogs is bound to the same log object, so answers already set on it
    // still apply.
    form = std::make_unique<TForm1>(D, std::make_unique<FakeDialogs>(log));
    // The start-up redraw is run by hand before showing. Waiting for the window to be exposed
    // ensures the mouse events sent later reach a mapped widget.
    form->Timer1Timer();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void EditorFixture::TearDown()
{
    form.reset();   // destroyed, not closed: nothing is asked
}

// QTest reads the point (0, 0) as the widget's centre, so tests never press there.
void EditorFixture::press(int X, int Y, Qt::MouseButton button)
{
    // Coordinates are relative to the level view widget, not to the window.
    QTest::mousePress(form->level, button, Qt::NoModifier, QPoint(X, Y));
}

void EditorFixture::move(int X, int Y) { QTest::mouseMove(form->level, QPoint(X, Y)); }

void EditorFixture::release(int X, int Y, Qt::MouseButton button)
{
    QTest::mouseRelease(form->level, button, Qt::NoModifier, QPoint(X, Y));
}

void EditorFixture::click(int X, int Y, Qt::MouseButton button)
{
    press(X, Y, button);
    release(X, Y, button);
}

void EditorFixture::selectTool(cell::Kind kind)
{
    QTest::mouseClick(form->toolButton(kind), Qt::LeftButton);
}

void EditorFixture::paint(cell::Kind kind, int x, int y)
{
    selectTool(kind);
    // Cell (x, y) covers pixels x*8 to x*8+7, so +4 aims at its centre. For example, cell (2, 2)
    // is clicked at (20, 20), and cell (0, 0) at (4, 4), never at (0, 0).
    click(x * 8 + 4, y * 8 + 4);
}

void EditorFixture::drag(CellPos a, CellPos b)
{
    press(a.x * 8 + 4, a.y * 8 + 4);
    // Only one move is sent, so any cells between a and b must be filled in by the editor itself.
    move(b.x * 8 + 4, b.y * 8 + 4);
    release(b.x * 8 + 4, b.y * 8 + 4);
}

void EditorFixture::chooseShape(Shape shape)
{
    QAction* items[] = {form->Freehand1, form->Line1, form->Rectangle1, form->Filledrectangle1, form->Fill1};
    // The array is indexed by int(shape), so this order must match the numbering of Shape's
    // enumerators.
    items[int(shape)]->trigger();
}

std::vector<std::string> EditorFixture::levelRows() const
{
    std::vector<std::string> rows;
    const Bitmap& level = form->level_source;
    for (int y = 0; y < 40; ++y) {
        std::string row;
        for (int x = 0; x < 60; ++x) {
            // Pixels outside a smaller picture read as '?'.
            if (!level.contains(x, y)) {
                row += '?';
                continue;
            }
            const Rgb c = level.pixel(x, y);
            const cell::Kind kind = cell::fromColour(c);
            // A colour that fromColour maps to empty but that is not the empty colour itself is
            // shown as '?', so unknown colours are not mistaken for empty cells.
            row += kind == cell::empty && c != cell::colour(cell::empty) ? '?' : cell::toAscii(kind);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> EditorFixture::shownRows() const
{
    // Converting to RGB32 makes every pixel 4 bytes, so one 8-pixel line of a tile is 32 bytes.
    // The screen cell at (x, y) is compared line by line with the tile at (tool.row, tool.col) of
    // Image1.
    const QImage shown = form->level->picture().convertToFormat(QImage::Format_RGB32);
    auto sameBlock = [&](int x, int y, const Tool& tool) {
        for (int line = 0; line < 8; ++line)
            if (std::memcmp(shown.constScanLine(y * 8 + line) + x * 32,
                            form->Image1.constScanLine(tool.row * 8 + line) + tool.col * 32, 32) != 0)
                return false;
        return true;
    };
    std::vector<std::string> rows;
    for (int y = 0; y < 40; ++y) {
        std::string row;
        for (int x = 0; x < 60; ++x) {
            char c = '?';
            for (const Tool& tool : tools)
                if (sameBlock(x, y, tool)) c = cell::toAscii(tool.kind);
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

QString EditorFixture::writePicture(const QString& relative, const Bitmap& picture)
{
    const QString path = D + relative;
    // EXPECT rather than ASSERT, so a failed write does not stop the test. The full path is
    // returned either way and is not loaded; callers pass it to load themselves.
    EXPECT_TRUE(writeBmpFile(picture, path.toStdString()));
    return path;
}

void EditorFixture::load(const QString& path)
{
    // The fake open dialog will answer with this path, and an empty path plays Cancel. If the
    // level is modified, the save question is answered from log.answer first.
    log.openAnswer = path;
    form->Loadlevel1Click();
}

// mkdir returns false if the folder already exists or cannot be made, and some tests use that
// result.
bool EditorFixture::makeLevelsFolder() { return QDir(D).mkdir(QStringLiteral("levels")); }
