// The menu keys of phases 0 and 1, the clicks and double clicks on the
// lines, and the focus handlers of the Save and Skins panels.

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "filelist.h"
#include "menuhost.h"
#include "menunav.h"
#include "menuscreen.h"

namespace {
constexpr std::uint16_t vkReturn = 13;
constexpr std::uint16_t vkLeft = 37;
constexpr std::uint16_t vkUp = 38;
constexpr std::uint16_t vkRight = 39;
constexpr std::uint16_t vkDown = 40;
constexpr std::uint16_t vkDelete = 46;

bool inMenu(Phase phase) { return phase == phase_menu || phase == phase_menu_game; }
} // namespace

void MenuScreen::open(MenuPanel p, std::uint8_t item) { ShowMenu(p, true, item, menuItem_); }
void MenuScreen::close(MenuPanel p, std::uint8_t item) { ShowMenu(p, false, item, menuItem_); }
void MenuScreen::moveTo(std::uint8_t item) { ShowMenu(MenuPanel::none, false, item, menuItem_); }

void MenuScreen::keyDown(std::uint16_t vk, bool /*shift*/, bool /*ctrl*/, bool /*alt*/)
{
    const std::uint8_t m = menuItem_;
    // A highlighted value box captures every key, arrows and Enter included.
    if (menunav::isValueBox(m)) {
        set_hotkey(m, static_cast<std::uint8_t>(vk & 0xff), 0);
        return;
    }
    switch (vk) {
    case vkDown:
        if (auto next = menunav::down(m))
            moveTo(*next);
        break;
    case vkUp:
        if (auto next = menunav::up(m))
            moveTo(*next);
        break;
    case vkLeft:
        pressLeft();
        break;
    case vkRight:
        pressRight();
        break;
    case vkDelete:
        if (m == 20)
            commandDelete();
        break;
    case vkReturn:
        pressEnter();
        break;
    default:
        break;
    }
}

void MenuScreen::pressLeft()
{
    const auto group = menunav::groupOf(menuItem_, false);
    if (!group)
        return;
    close(group->panel, group->opener);
    if (group->panel == MenuPanel::skinsbevel)
        host_.endSkinPreview();
}

void MenuScreen::pressRight()
{
    const std::uint8_t m = menuItem_;
    switch (m) {
    case 1: open(MenuPanel::newbevel, 10); break;
    case 3: open(MenuPanel::loadbevel, 20); break;
    case 4:
        if (host_.phase() == phase_menu_game)
            open(MenuPanel::savebevel, 30);
        break;
    case 5: open(MenuPanel::keysbevel, 40); break;
    case 6: commandLevelsInfo(); break;
    case 7:
        if (host_.phase() == phase_menu)
            commandSkins();
        break;
    case 8: open(MenuPanel::languagebevel, host_.english() == 1 ? 70 : 71); break;
    default:
        if (menunav::isActionLine(m))
            moveTo(static_cast<std::uint8_t>(m + 40));
        break;
    }
}

void MenuScreen::pressEnter() { command(menuItem_); }

// The command of a line, as Enter runs it for the highlighted line.
void MenuScreen::command(std::uint8_t id)
{
    if (menunav::opensSubmenu(id)) {
        pressRight();
        return;
    }
    switch (id) {
    case 2: commandBackToGame(); break;
    case 9: host_.exitProgram(); break;
    case 10: commandNewGame(true); break;
    case 11: commandNewGame(false); break;
    case 20: commandLoad(); break;
    case 30: commandSave(); break;
    case 31: commandTakeName(); break;
    case 60: commandWebPage("/programs/th_levels_eng.htm", "/programs/th_levels.htm"); break;
    case 70: commandLanguage(1); break;
    case 71: commandLanguage(0); break;
    case 100: commandApplySkin(); break;
    case 101: commandWebPage("/programs/th_skins_eng.htm", "/programs/th_skins.htm"); break;
    case 110: commandTerminate(); break;
    default:
        if (menunav::isActionLine(id))
            moveTo(static_cast<std::uint8_t>(id + 40));
        break;
    }
}

// Step 1 of a click or double click: move the highlight to the clicked line,
// closing the sub-menu it leaves. A double click on a value box of the open
// Controls panel stands for its action line.
void MenuScreen::highlightClicked(std::uint8_t& c, bool doubleClick)
{
    const std::uint8_t m = menuItem_;
    const auto group = menunav::groupOf(m);
    if (group) {
        bool sameGroup = menunav::groupOf(c, false).has_value() && menunav::groupOf(c, false)->panel == group->panel;
        if (doubleClick && group->panel == MenuPanel::keysbevel && menunav::isValueBox(c)) {
            sameGroup = true;
            c = static_cast<std::uint8_t>(c - 40);
        }
        if (!sameGroup) {
            close(group->panel, c);
            return;
        }
    }
    if ((m == 20 && c == 20) || (m == 60 && c == 60))
        return;
    moveTo(c);
}

void MenuScreen::lineClicked(std::uint8_t c)
{
    // The value boxes and the levels web line answer double clicks only.
    if (!inMenu(host_.phase()) || menunav::isValueBox(c) || c == 60)
        return;
    highlightClicked(c, false);
    if (menunav::opensSubmenu(c))
        pressRight();
}

void MenuScreen::lineDoubleClicked(std::uint8_t c)
{
    if (!inMenu(host_.phase()))
        return;
    // Highlighting the save list re-reads it, which drops its selection;
    // the entry under the double click is the one meant, so keep it.
    const QString chosen = c == 31 ? savemenu2_->selectedText() : QString();
    highlightClicked(c, true);
    if (!chosen.isEmpty() && savemenu2_->selectedEntry() < 0)
        savemenu2_->selectEntry(savemenu2_->entries().indexOf(chosen));
    if (c != 30)
        command(c);
}

bool MenuScreen::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Focus moved by Tab or a click (not by the window being activated).
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (watched == savemenu1_)
            ShowMenu(MenuPanel::none, false, 30, 31);
        else if (watched == savemenu2_)
            ShowMenu(MenuPanel::none, false, 31, 30);
        else if (watched == skinsmenu1_)
            ShowMenu(MenuPanel::none, false, 100, 101);
        else if (watched == skinsfilelist_)
            ShowMenu(MenuPanel::none, false, 101, 100);
        break;
    }
    case QEvent::MouseButtonPress:
        if (watched == savemenu1_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            savemenu1Pressed_ = true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        if (watched == savemenu1_ && savemenu1Pressed_) {
            savemenu1Pressed_ = false;
            lineClicked(30);
        } else if (watched == savemenu2_->viewport()) {
            savemenu2Click();
        } else if (watched == skinsmenu1_->viewport()) {
            skinsmenu1Click();
        }
        break;
    case QEvent::KeyRelease:
        if (watched == skinsmenu1_)
            skinsmenu1KeyUp(static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        if (watched == loadmenu_->viewport())
            lineDoubleClicked(20);
        else if (watched == savemenu2_->viewport())
            lineDoubleClicked(31);
        else if (watched == skinsmenu1_->viewport())
            lineDoubleClicked(100);
        else if (watched == savemenu1_)
            savemenu1Pressed_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
