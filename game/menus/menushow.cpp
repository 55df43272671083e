/*
 * Works out the colour of each menu line from the game phase and moves the highlight between lines
 * and panels. enabled holds the rules for each line, and setNormal and setHighlighted turn them
 * into the four menu colours. ShowMenu puts both together with showing or hiding a panel.
 * setLineColour writes the palette role that each kind of widget draws its text with, and
 * lineColour reads the same role back.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "filelist.h"
#include "files.h"
#include "menucolours.h"
#include "menuhost.h"
#include "menuscreen.h"

bool MenuScreen::externalLevelExists(int n) const
{
    return files::fileExists(host_.programFolder() + QStringLiteral("levels/level%1.bmp").arg(n));
}

// The enabling rules; the file test for line 11 is made each time.
bool MenuScreen::enabled(std::uint8_t id, bool highlighted) const
{
    switch (id) {
    case 2: return host_.phase() == phase_menu_game || (highlighted && host_.phase() == phase_notice_game);
    case 4:
    case 110: return host_.phase() == phase_menu_game;
    case 7: return host_.phase() == phase_menu;
    case 11: return externalLevelExists(1);
    default: return true;
    }
}

void MenuScreen::setLineColour(std::uint8_t id, const QColor& colour)
{
    QWidget* w = line(id);
    if (!w)
        return;
    // Labels draw their text in WindowText; the lists and the name field in Text.
    const QPalette::ColorRole role = qobject_cast<QLabel*>(w) ? QPalette::WindowText : QPalette::Text;
    QPalette palette = w->palette();
    // Setting all three colour groups keeps the line's colour the same when the window is inactive
    // or the widget is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
    w->setPalette(palette);
}

QColor MenuScreen::lineColour(std::uint8_t id) const
{
    QWidget* w = line(id);
    if (!w)
        return {};
    return w->palette().color(qobject_cast<QLabel*>(w) ? QPalette::WindowText : QPalette::Text);
}

void MenuScreen::setSuspendedLook()
{
    setLineColour(7, menucolour::disabled);
    for (std::uint8_t id : {2, 4, 110})
        setLineColour(id, menucolour::normal);
}

void MenuScreen::setNoGameLook()
{
    for (std::uint8_t id : {2, 4, 110})
        setLineColour(id, menucolour::disabled);
    setLineColour(7, menucolour::normal);
}

void MenuScreen::setNormal(std::uint8_t id)
{
    setLineColour(id, enabled(id, false) ? menucolour::normal : menucolour::disabled);
}

void MenuScreen::setHighlighted(std::uint8_t id)
{
    setLineColour(id, enabled(id, true) ? menucolour::highlighted : menucolour::highlightedDisabled);
    // Highlighting 10 repaints 11 in its normal colour, which runs its file test again. 20 and 31
    // reread their lists before taking the focus, so the list is up to date when keys reach it.
    switch (id) {
    case 10:
        setNormal(11);
        break;
    case 20:
        rereadLoadList();
        loadmenu_->setFocus();
        break;
    case 30:
        savemenu1_->setFocus();
        break;
    case 31:
        rereadSaveList();
        savemenu2_->setFocus();
        break;
    case 100:
        skinsmenu1_->setFocus();
        break;
    default:
        break;
    }
}

void MenuScreen::ShowMenu(MenuPanel p, bool visible, std::uint8_t newItem, std::uint8_t oldItem)
{
    setNormal(oldItem);
    if (p != MenuPanel::none) {
        QWidget* w = panel(p);
        w->setVisible(visible);
        // A closed panel keeps no focus: keys then go to the window again.
        QWidget* focus = QApplication::focusWidget();
        // Only a focus inside the panel being hidden is cleared; a focus anywhere else stays.
        if (!visible && focus && w->isAncestorOf(focus))
            focus->clearFocus();
    }
    setHighlighted(newItem);
    menuItem_ = newItem;
    // The name of the last save stands selected: typing replaces it, Enter
    // alone saves under it again.
    if (p == MenuPanel::savebevel && visible)
        savemenu1_->selectAll();
}
