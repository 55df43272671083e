// Painting with the mouse on the real window: the bounds, strokes, the
// player rule, the modified flag and New level.
#include <QApplication>
#include <QFont>
#include <QMouseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolButton>

#include "Unit2.h"
#include "bmpcodec.h"
#include "editorfixture.h"
#include "levelview.h"

namespace {

using Rows = std::vector<std::string>;

// Returns a copy of rows with cell (x, y) set to c. Rows are indexed by y first, and x and y must
// be in range; nested calls set several cells.
Rows withCell(Rows rows, int x, int y, char c)
{
    rows[std::size_t(y)][std::size_t(x)] = c;
    return rows;
}

}  // namespace

using EditorPainting = EditorFixture;

// At start the stored picture and the screen both match the template, the player tool is chosen,
// and nothing is marked modified. The default picture is 4 bits per pixel.
TEST_F(EditorPainting, StartsWithTheTemplateShownAndThePlayerTool)
{
    EXPECT_TRUE(sameRows(levelRows(), templateRows()));
    EXPECT_TRUE(sameRows(shownRows(), templateRows()));
    EXPECT_TRUE(form->player->isChecked());
    EXPECT_EQ(form->toolcolor, cell::colour(cell::player));
    EXPECT_FALSE(form->modified());
    EXPECT_FALSE(form->statuslabel->isVisible());
    EXPECT_FALSE(form->process->isVisible());
    EXPECT_EQ(form->level_source.format().bitsPerPixel, 4);
}

// The level view is 480 by 320 pixels, which at 8 pixels a cell is 60 by 40 cells, the grid the
// cell coordinates in the other tests use.
TEST_F(EditorPainting, WindowLayout)
{
    EXPECT_EQ(form->centralWidget()->size(), QSize(578, 335));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->level->geometry(), QRect(8, 8, 480, 320));
    EXPECT_EQ(form->player->geometry(), QRect(496, 8, 39, 39));
    EXPECT_EQ(form->ground->geometry(), QRect(536, 208, 39, 39));
    EXPECT_EQ(form->statuslabel->geometry(), QRect(496, 312, 78, 13));
    EXPECT_EQ(form->process->geometry(), QRect(496, 268, 78, 29));
    EXPECT_EQ(form->process->maximum(), 60);
    // The menus and the About box are windows of their own: the font reaches them too.
    for (QWidget* w : std::initializer_list<QWidget*>{form.get(), form->N1, form->Language1, form->menuBar(),
                                                      form->form2, form->form2->Label2})
        EXPECT_EQ(w->font().family(), QStringLiteral("DejaVu Sans")) << w->metaObject()->className();
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_EQ(form->N1->font().pixelSize(), 11);
    EXPECT_EQ(form->form2->Label1->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Level editor 2.0"));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    // None of these items has a shortcut, so every key the guide test counts comes from other
    // actions.
    for (QAction* item : {form->Newlevel1, form->Loadlevel1, form->Savelevel1, form->Savelevelas1, form->Exit1,
                          form->English1, form->Russian1, form->N3})
        EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
}

// Presses at the edges of the reachable area: the outer ring stays out of reach.
TEST_F(EditorPainting, BoundsOfThePaintableArea)
{
    // X and Y are pixels in the level view, and x and y are the cell that should change.
    struct Case {
        int X, Y;
        int x, y;   // the cell painted, -1 for none
    };
    // Worked bounds at 8 pixels per cell: pixel 8 gives cell 1 and 471 gives cell 58 (471/8 =
    // 58.875), both inside. Pixel 7 gives cell 0 and 472 gives cell 59, both on the outer ring, so
    // nothing is painted. Vertically, 311 gives row 38 (inside) and 312 gives row 39 (the ring).
    const Case cases[] = {
        {7, 100, -1, -1},   {8, 100, 1, 12},   {471, 100, 58, 12}, {472, 100, -1, -1},
        {100, 7, -1, -1},   {100, 8, 12, 1},   {100, 311, 12, 38}, {100, 312, -1, -1},
        {0, 5, -1, -1},     {479, 319, -1, -1}, {8, 8, 1, 1},      {471, 311, 58, 38},
    };
    selectTool(cell::diamond);
    log.answer = EditorDialogs::Answer::Discard;
    for (const Case& c : cases) {
        // Each case starts from a fresh template; Discard answers the save question raised when an
        // earlier case painted.
        form->Newlevel1Click();
        click(c.X, c.Y);
        const Rows expected = c.x < 0 ? templateRows() : withCell(templateRows(), c.x, c.y, '*');
        EXPECT_TRUE(sameRows(levelRows(), expected)) << "press at " << c.X << ", " << c.Y;
        EXPECT_TRUE(sameRows(shownRows(), expected)) << "press at " << c.X << ", " << c.Y;
        // The modified flag is set only when a cell inside the bounds was painted.
        EXPECT_EQ(form->modified(), c.x >= 0) << "press at " << c.X << ", " << c.Y;
    }
}

// On a scaled screen the mouse reports fractions of a pixel: the pixel under
// the pointer counts, so the edges of the bounds hold as for whole pixels.
TEST_F(EditorPainting, FractionalPositionsCountThePixelUnderThePointer)
{
    struct Case {
        double X, Y;
        int x, y;   // the cell painted, -1 for none
    };
    // Flooring decides each case: 7.6 and 7.5 fall to pixel 7 (outside), 471.6 to 471 and 311.7 to
    // 311 (inside). Rounding would put 7.6 inside at 8 and 471.6 outside at 472.
    const Case cases[] = {
        {7.6, 100.0, -1, -1}, {471.6, 100.0, 58, 12}, {100.0, 7.5, -1, -1}, {100.0, 311.7, 12, 38},
    };
    selectTool(cell::diamond);
    log.answer = EditorDialogs::Answer::Discard;
    for (const Case& c : cases) {
        form->Newlevel1Click();
        const QPointF at(c.X, c.Y);
        // The events are built by hand to carry fractional positions. The press lists the left
        // button as held; the release lists no held button.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, form->level->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(form->level, &event);
        }
        const Rows expected = c.x < 0 ? templateRows() : withCell(templateRows(), c.x, c.y, '*');
        EXPECT_TRUE(sameRows(levelRows(), expected)) << "press at " << c.X << ", " << c.Y;
    }
}

// Any press starts a stroke, even one outside the paintable area, and the release ends it; no cell
// is painted.
TEST_F(EditorPainting, PressOutsideTheBoundsStillStartsAStroke)
{
    selectTool(cell::stone);
    press(3, 100);
    EXPECT_TRUE(form->mousepressed);
    EXPECT_FALSE(form->modified());
    release(3, 100);
    EXPECT_FALSE(form->mousepressed);
}

TEST_F(EditorPainting, DragFromOutsideIntoTheBoundsPaintsFromTheFirstPositionInside)
{
    selectTool(cell::stone);
    press(2, 100);
    move(5, 100);
    move(9, 100);
    move(20, 100);
    move(20, 330);   // below the picture: painted down to the last row inside
    release(20, 100);
    move(30, 100);   // after the button came up: no painting
    // Worked path: x = 2 and x = 5 stay in cell 0, on the ring. At x = 9 the stroke enters cell 1
    // on row 12 (100/8). x = 20 is cell 2, and dragging down to y = 330 paints column 2 from row
    // 12 through row 38. The move after the release paints nothing.
    Rows expected = withCell(templateRows(), 1, 12, 'o');
    for (int y = 12; y <= 38; ++y) expected = withCell(expected, 2, y, 'o');
    EXPECT_TRUE(sameRows(levelRows(), expected));
    EXPECT_TRUE(sameRows(shownRows(), expected));
}

// Left, right and middle presses each paint. The cells are 5, 6 and 7 of row 10, since pixel 80/8
// gives row 10 and x*8 gives cell x.
TEST_F(EditorPainting, EveryButtonPaints)
{
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    selectTool(cell::fwall);
    int x = 5;
    Rows expected = templateRows();
    for (Qt::MouseButton button : buttons) {
        click(x * 8, 80, button);
        expected = withCell(expected, x, 10, '%');
        ++x;
    }
    EXPECT_TRUE(sameRows(levelRows(), expected));
}

// For each tool, only its own button is checked, and the form's colour, tile column and tile row
// match the tool table. Choosing tools never touches the level or the modified flag.
TEST_F(EditorPainting, AToolClickSelectsItsColourAndTileOnly)
{
    for (const Tool& tool : tools) {
        selectTool(tool.kind);
        EXPECT_TRUE(form->toolButton(tool.kind)->isChecked());
        EXPECT_EQ(form->toolcolor, cell::colour(tool.kind));
        EXPECT_EQ(form->toolcol, tool.col);
        EXPECT_EQ(form->toolrow, tool.row);
        // Counting the checked buttons over all tools proves that the selection is exclusive.
        int down = 0;
        for (const Tool& other : tools) down += form->toolButton(other.kind)->isChecked();
        EXPECT_EQ(down, 1);
    }
    EXPECT_TRUE(sameRows(levelRows(), templateRows()));
    EXPECT_FALSE(form->modified());
}

// Painting the player again moves it: (5, 5) returns to the template value and only (6, 5) holds
// '@'. The diamonds are untouched at this point.
TEST_F(EditorPainting, ThePlayerToolLeavesOnePlayerAndGroundBehind)
{
    paint(cell::diamond, 10, 10);
    paint(cell::diamond, 11, 10);
    paint(cell::player, 5, 5);
    paint(cell::player, 6, 5);
    Rows expected = withCell(withCell(templateRows(), 10, 10, '*'), 11, 10, '*');
    EXPECT_TRUE(sameRows(levelRows(), withCell(expected, 6, 5, '@')));

    // Dragged across the diamonds it leaves ground behind it.
    press(9 * 8, 10 * 8);
    // The drag runs over cells 9 to 12 of row 10. The player follows the pointer, so the diamonds
    // at 10 and 11 become ground, and the player at (6, 5) is cleared too.
    move(10 * 8, 10 * 8);
    move(11 * 8, 10 * 8);
    move(12 * 8, 10 * 8);
    release(12 * 8, 10 * 8);
    expected = withCell(templateRows(), 12, 10, '@');
    EXPECT_TRUE(sameRows(levelRows(), expected));
    EXPECT_TRUE(sameRows(shownRows(), expected));

    // On the cell that holds it already, it stays the one player.
    click(12 * 8, 10 * 8);
    // Clicking the cell that already holds the player keeps the level unchanged, with one player.
    EXPECT_TRUE(sameRows(levelRows(), expected));
}

// The loaded level has four players, one at (0, 0) on the ring, out of the mouse's reach. Painting
// at (30, 30) clears all four, and the ring cell becomes '.' instead of its template value.
TEST_F(EditorPainting, ThePlayerToolClearsEveryPlayerOfALoadedLevel)
{
    Rows rows = templateRows();
    for (int x : {3, 20, 40}) rows = withCell(rows, x, 7, '@');
    rows = withCell(rows, 0, 0, '@');   // on the ring, out of the mouse's reach
    load(writePicture(QStringLiteral("players.bmp"), levelPicture(rows)));
    // Confirms that loading kept all four players before the paint.
    ASSERT_EQ(levelRows(), rows);
    paint(cell::player, 30, 30);
    EXPECT_TRUE(sameRows(levelRows(), withCell(withCell(templateRows(), 0, 0, '.'), 30, 30, '@')));
}

TEST_F(EditorPainting, EveryPaintSetsModifiedAndShowsTheLabel)
{
    paint(cell::ground, 10, 10);   // the colour the cell had already
    EXPECT_TRUE(sameRows(levelRows(), templateRows()));
    // The modified flag follows paint actions, not differences from the picture.
    EXPECT_TRUE(form->modified());
    EXPECT_TRUE(form->statuslabel->isVisible());
    EXPECT_EQ(form->statuslabel->text(), QStringLiteral("Modified"));
    EXPECT_TRUE(form->statuslabel->font().bold());
    form->Newlevel1Click();   // asks first; the fake answers Cancel
    EXPECT_TRUE(form->modified());
    log.answer = EditorDialogs::Answer::Discard;
    form->Newlevel1Click();
    EXPECT_FALSE(form->modified());
    EXPECT_FALSE(form->statuslabel->isVisible());
}

// An unknown colour, '?', is kept in the picture but shown as ground. Painting over one '?'
// replaces it while the other stays.
TEST_F(EditorPainting, AColourOutsideTheTableShowsGroundAndIsKeptUntilPaintedOver)
{
    const Rows rows = withCell(withCell(templateRows(), 5, 5, '?'), 6, 5, '?');
    load(writePicture(QStringLiteral("odd.bmp"), levelPicture(rows)));
    EXPECT_TRUE(sameRows(levelRows(), rows));
    EXPECT_TRUE(sameRows(shownRows(), templateRows()));
    // The exact colour survives in the source picture; it is not turned into the ground colour.
    EXPECT_EQ(form->level_source.pixel(5, 5), (Rgb{127, 0, 0}));
    paint(cell::bomb, 6, 5);
    EXPECT_TRUE(sameRows(levelRows(), withCell(withCell(templateRows(), 5, 5, '?'), 6, 5, 'b')));
}

// New level resets the cells to the template but keeps the loaded 24-bit format. It also clears
// the file name and restores the plain title.
TEST_F(EditorPainting, NewLevelKeepsTheSizeAndFormatOfALoaded24BitPicture)
{
    PixelFormat format;
    format.bitsPerPixel = 24;
    Rows rows = withCell(withCell(templateRows(), 5, 5, '@'), 9, 9, '*');
    load(writePicture(QStringLiteral("deep.bmp"), levelPicture(rows, format)));
    ASSERT_EQ(form->level_source.format().bitsPerPixel, 24);
    form->Newlevel1Click();
    EXPECT_EQ(form->level_source.format().bitsPerPixel, 24);
    EXPECT_TRUE(sameRows(levelRows(), templateRows()));
    EXPECT_TRUE(sameRows(shownRows(), templateRows()));
    EXPECT_TRUE(form->current_level.isEmpty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Level editor 2.0"));
}

// Two fills in a row both end with the bar hidden and at zero, so a second redraw inherits nothing
// from the first.
TEST_F(EditorPainting, TheProgressBarIsHiddenAfterEveryRedraw)
{
    for (int i = 0; i < 2; ++i) {
        form->fill();
        EXPECT_FALSE(form->process->isVisible());
        EXPECT_EQ(form->process->value(), 0);
    }
}

// The picture is 30 by 20, so cell (40, 30) lies beyond it. That cell shows ground, and a press
// there changes nothing, not even the modified flag; cell (10, 10) inside the picture paints
// normally.
TEST_F(EditorPainting, CellsBeyondASmallerPictureShowGroundAndCannotBePainted)
{
    PixelFormat format;
    format.bitsPerPixel = 24;
    Bitmap small(30, 20, format);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) small.setPixel(x, y, cell::colour(cell::stone));
    load(writePicture(QStringLiteral("small.bmp"), small));
    paint(cell::diamond, 40, 30);
    EXPECT_FALSE(form->modified());
    EXPECT_EQ(form->level_source.width(), 30);
    EXPECT_EQ(shownRows()[30][40], '.');
    paint(cell::diamond, 10, 10);
    EXPECT_EQ(levelRows()[10][10], '*');
}
