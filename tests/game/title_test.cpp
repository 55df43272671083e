#include <algorithm>

#include "formfixture.h"

namespace {

TEST(Title, AnyKeySkipsItOnALaterStart)
{
    for (int ticks : {0, 15, 45}) {
        FormFixture f;
        TForm1& form = f.form();
        for (int i = 0; i < ticks; ++i)
            form.Timer3Timer();
        const int nameHeight = form.titlepanel->titlename->height();
        f.key(Qt::Key_Shift);   // a modifier counts as well
        EXPECT_EQ(form.world.phase, phase_menu) << ticks;
        EXPECT_EQ(form.anim_step, 0);
        EXPECT_FALSE(form.titlepanel->isVisible());
        EXPECT_FALSE(form.Timer3.isActive());
        EXPECT_TRUE(form.pointerShown());
        EXPECT_TRUE(form.menus().panel(MenuPanel::mainbevel)->isVisible());
        EXPECT_EQ(form.titlepanel->titlename->height(), nameHeight);   // kept as it was
        EXPECT_EQ(form.menus().menu_item(), 1);
    }
}

TEST(Title, RunsToItsEndOnTheFirstStart)
{
    FormFixture f;
    TForm1& form = f.form();
    form.world.phase = phase_title_first;   // as the store decides on a first start
    auto* name = form.titlepanel->titlename;
    auto* presents = form.titlepanel->titlepresents;
    for (int tick = 1; tick <= 71; ++tick) {
        f.key(Qt::Key_Return);   // ignored all the way
        form.Timer3Timer();
        SCOPED_TRACE(tick);
        // Tick t sees step t - 1: the name from step 10, the caption from 20,
        // both wiped from 40 on (4 and 2 pixels a step), the menu at 70.
        EXPECT_EQ(name->isVisibleTo(form.titlepanel), tick >= 11);
        EXPECT_EQ(presents->isVisibleTo(form.titlepanel), tick >= 21);
        EXPECT_EQ(name->height(), std::max(0, 80 - 4 * std::max(0, tick - 40)));
        EXPECT_EQ(presents->height(), std::max(0, 30 - 2 * std::max(0, tick - 40)));
        EXPECT_EQ(form.world.phase, tick < 71 ? phase_title_first : phase_menu);
        EXPECT_EQ(form.pointerShown(), tick == 71);
    }
    EXPECT_EQ(form.world.phase, phase_menu);
    EXPECT_EQ(form.anim_step, 1);
    EXPECT_FALSE(form.titlepanel->isVisible());
    EXPECT_FALSE(form.Timer3.isActive());
    EXPECT_TRUE(form.pointerShown());
    EXPECT_EQ(name->height(), 0);
    EXPECT_EQ(presents->height(), 0);
    EXPECT_EQ(name->width(), 344);
}

}  // namespace
