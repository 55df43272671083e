/*
 * Checks that drawitem copies one 30-pixel skin tile at an atlas column and row to a field cell,
 * and that the out-of-range calls listed leave the picture unchanged.
 */
#include "fieldview.h"
#include "formfixture.h"

namespace {

TEST(Field, DrawitemCopiesOneTileUnscaled)
{
    FormFixture f;
    TForm1& form = f.form();
    form.drawitem(3, 5, 59, 39);
    const QImage& pic = form.gamefield->picture();
    // The corners and middle of the last field cell, 59,39, must match the atlas tile pixel for
    // pixel, so the tile is neither scaled nor shifted.
    for (int dy : {0, 14, 29})
        for (int dx : {0, 14, 29})
            EXPECT_EQ(pic.pixel(59 * 30 + dx, 39 * 30 + dy), form.skin.pixel(3 * 30 + dx, 5 * 30 + dy));
}

// Arguments come straight from the rules: anything beyond the atlas or the
// field is clipped, nothing else changes.
TEST(Field, DrawitemClipsOutsideTheAtlasAndTheField)
{
    FormFixture f;
    TForm1& form = f.form();
    const QImage before = form.gamefield->picture();
    const int calls[][4] = {{6, 0, 1, 1}, {0, 8, 1, 1}, {-1, 0, 1, 1}, {0, -1, 1, 1}, {0, 0, 60, 0},
                            {0, 0, 0, 40}, {0, 0, -1, 5}, {0, 0, 5, -1}, {2147483647, 0, 1, 1},
                            {0, 0, -2147483647, 3}};
    for (const auto& c : calls)
        form.drawitem(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(form.gamefield->picture(), before);
}

}  // namespace
