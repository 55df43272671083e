/*
 * Checks where the menu panels and their widgets sit. layout(w, h) places the 185 by 173 main
 * panel for the screen size. Every sub-panel starts at the main panel's right edge, at a fixed
 * offset below its top. Each named element is checked for its parent panel, position, line id and
 * size. The font, marker and colour tests after that cover the menu's look.
 */
#include "menufixture.h"

#include <QFontInfo>
#include <QLabel>

namespace {

// A sub-panel's object name, size, and offset below the main panel's top.
struct PanelPlace {
    MenuPanel panel;
    const char* name;
    int width, height;
    int topBelowMain; // offset from mainbevel's top
};

const PanelPlace subMenus[] = {
    {MenuPanel::newbevel, "newbevel", 240, 41, 0},
    {MenuPanel::loadbevel, "loadbevel", 257, 117, 48},
    {MenuPanel::savebevel, "savebevel", 257, 141, 64},
    {MenuPanel::keysbevel, "keysbevel", 240, 205, 80},
    {MenuPanel::aboutbevel, "aboutbevel", 240, 61, 96},
    {MenuPanel::skinsbevel, "skinsbevel", 257, 177, 112},
    {MenuPanel::languagebevel, "languagebevel", 240, 45, 128},
};

struct ScreenCase {
    int w, h;
    int mainLeft, mainTop;
};

} // namespace

TEST_F(MenuFixture, PanelsSitOnTheScreenBySize)
{
    // The main panel's left edge is the free width halved and truncated. For 1024: (1024 - 185) /
    // 2 = 419.5, giving 419. The top is taken directly from the table.
    const ScreenCase screens[] = {
        {1024, 768, 419, 357},
        {1366, 768, 590, 357}, // odd free width: (1366 - 185) / 2 truncated
        {800, 600, 307, 256},
        {1920, 1080, 867, 544},
    };
    for (const ScreenCase& s : screens) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(s.w).arg(s.h).toStdString());
        menus->layout(s.w, s.h);
        QWidget* main = menus->panel(MenuPanel::mainbevel);
        EXPECT_EQ(main->geometry(), QRect(s.mainLeft, s.mainTop, 185, 173));
        for (const PanelPlace& p : subMenus) {
            SCOPED_TRACE(p.name);
            QWidget* panel = menus->panel(p.panel);
            EXPECT_EQ(panel->objectName(), QString::fromLatin1(p.name));
            // Sub-panels follow the main panel whenever layout is called again.
            EXPECT_EQ(panel->geometry(), QRect(s.mainLeft + 185, s.mainTop + p.topBelowMain, p.width, p.height));
        }
    }
}

TEST_F(MenuFixture, OnlyTheMainPanelIsShownAtFirst)
{
    EXPECT_TRUE(visible(MenuPanel::mainbevel));
    EXPECT_EQ(shownPanel(), nullptr);
    EXPECT_EQ(menus->menu_item(), 1);
    EXPECT_EQ(menus->panel(MenuPanel::none), nullptr);
}

TEST_F(MenuFixture, EveryLineHasItsPlaceAndIdInItsPanel)
{
    struct Place {
        const char* name;
        // Some elements are not menu lines, so they have no id to look up.
        int id; // 0: not a menu line
        const char* panel;
        int left, top;
    };
    const Place places[] = {
        {"menu1", 1, "mainbevel", 8, 8},         {"menu2", 2, "mainbevel", 8, 24},
        {"menu110", 110, "mainbevel", 8, 40},    {"menu3", 3, "mainbevel", 8, 56},
        {"menu4", 4, "mainbevel", 8, 72},        {"menu5", 5, "mainbevel", 8, 88},
        {"menu6", 6, "mainbevel", 8, 104},       {"menu7", 7, "mainbevel", 8, 120},
        {"menu8", 8, "mainbevel", 8, 136},       {"menu9", 9, "mainbevel", 8, 152},
        {"newmenu1", 10, "newbevel", 8, 8},      {"newmenu2", 11, "newbevel", 8, 24},
        {"loadmenu", 20, "loadbevel", 8, 8},     {"savemenu1", 30, "savebevel", 8, 8},
        {"savemenu2", 31, "savebevel", 8, 32},   {"aboutmenu1", 0, "aboutbevel", 8, 8},
        {"aboutmenu2", 0, "aboutbevel", 8, 24},  {"aboutmenu3", 60, "aboutbevel", 8, 40},
        {"languagemenu1", 70, "languagebevel", 48, 8}, {"languagemenu2", 71, "languagebevel", 48, 24},
        {"languageflag1", 0, "languagebevel", 8, 7},   {"languageflag2", 0, "languagebevel", 8, 23},
        {"skinsmenu1", 100, "skinsbevel", 8, 8}, {"skinsmenu2", 101, "skinsbevel", 8, 82},
        {"GroupBox1", 0, "skinsbevel", 6, 96},   {"skinsfilelist", 0, "skinsbevel", 8, 248},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        QWidget* w = menus->element(QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(p.panel));
        EXPECT_EQ(w->pos(), QPoint(p.left, p.top));
        if (p.id != 0) {
            EXPECT_EQ(menus->line(static_cast<std::uint8_t>(p.id)), w);
        }
    }
    // Action line n sits at y 8 + 16(n - 1) with id 39 + n, and its value box has id 79 + n. For
    // example, n = 12 gives y 184 and ids 51 and 91.
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const QString action = QStringLiteral("keysmenu%1").arg(n);
        QWidget* line = menus->element(action);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->pos(), QPoint(8, 8 + 16 * (n - 1)));
        EXPECT_EQ(menus->line(static_cast<std::uint8_t>(39 + n)), line);
        auto* box = qobject_cast<QLabel*>(menus->element(action + QStringLiteral("_%1").arg(n)));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), QRect(136, 8 + 16 * (n - 1), 78, 13));
        EXPECT_EQ(box->text(), QStringLiteral("<none>"));
        EXPECT_EQ(box->palette().color(QPalette::Window), QColor(128, 128, 128));
        EXPECT_TRUE(box->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(menus->line(static_cast<std::uint8_t>(79 + n)), box);
    }
}

TEST_F(MenuFixture, ListsAndFieldsHaveTheirSizes)
{
    EXPECT_EQ(menus->loadmenu()->size(), QSize(241, 97));
    EXPECT_EQ(menus->savemenu1()->size(), QSize(241, 21));
    EXPECT_EQ(menus->savemenu2()->size(), QSize(241, 97));
    EXPECT_EQ(menus->skinsmenu1()->size(), QSize(241, 69));
    EXPECT_EQ(menus->element(QStringLiteral("GroupBox1"))->size(), QSize(244, 74));
    EXPECT_EQ(menus->skinpreview()->size(), QSize(240, 60));
    EXPECT_EQ(menus->element(QStringLiteral("languageflag1"))->size(), QSize(29, 15));
    // The unseen skin file list lies wholly below the panel's edge.
    EXPECT_GE(menus->skinsfilelist()->y(), menus->panel(MenuPanel::skinsbevel)->height());
}

TEST_F(MenuFixture, ArrowMarkersStandBesideTheLinesThatOpenSubMenus)
{
    const int rows[] = {8, 56, 72, 88, 104, 120, 136};
    for (int i = 0; i < 7; ++i) {
        auto* marker = qobject_cast<QLabel*>(menus->element(QStringLiteral("arrow%1").arg(i + 1)));
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->text(), QStringLiteral(">"));
        EXPECT_EQ(marker->pos(), QPoint(168, rows[i]));
        EXPECT_FALSE(marker->font().bold());
        EXPECT_EQ(marker->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    }
}

TEST_F(MenuFixture, LinesUseTheMenuFontOnBlackPanels)
{
    for (const char* name : {"menu1", "newmenu2", "keysmenu3", "aboutmenu3", "languagemenu1", "loadmenu"}) {
        SCOPED_TRACE(name);
        QWidget* w = menus->element(QString::fromLatin1(name));
        EXPECT_EQ(w->font().family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(w->font().pixelSize(), 11);
        EXPECT_TRUE(w->font().bold());
        EXPECT_EQ(w->parentWidget()->palette().color(QPalette::Window), QColor(0, 0, 0));
    }
    // The skin list uses a regular-weight font, unlike the bold menu lines.
    EXPECT_FALSE(menus->skinsmenu1()->font().bold());
    EXPECT_EQ(menus->loadmenu()->palette().color(QPalette::Base), QColor(0, 0, 0));
    // The about numbers end at x = 169.
    for (const char* name : {"aboutnumber1", "aboutnumber2"}) {
        auto* number = qobject_cast<QLabel*>(menus->element(QString::fromLatin1(name)));
        ASSERT_NE(number, nullptr);
        // QRect::right() is left + width - 1, so adding 1 gives the first x past the label.
        EXPECT_EQ(number->geometry().right() + 1, 169);
        EXPECT_TRUE(number->alignment() & Qt::AlignRight);
    }
    // aboutnumber1 shows 30, the number of built-in levels that the quiet-start test runs.
    EXPECT_EQ(qobject_cast<QLabel*>(menus->element(QStringLiteral("aboutnumber1")))->text(), QStringLiteral("30"));
}
