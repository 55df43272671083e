#pragma once

#include <QColor>

// What the game window asks of the menu screen. The menu screen itself lives
// in its own module; this port keeps the window independent of its classes.
enum class MenuPanel { none, main, newgame, load, save, keys, about, skins, language };

class MenuPort {
public:
    virtual ~MenuPort() = default;

    // Place every panel on a W x H window (start-up).
    virtual void layout(int width, int height) = 0;
    // A key press in the menu phases (0 and 1).
    virtual void keyDown(int vk, bool shift, bool ctrl, bool alt) = 0;
    // The one operation that moves the highlight and opens or closes panels.
    virtual void ShowMenu(MenuPanel panel, bool visible, int newItem, int oldItem) = 0;
    // Set the normal text colour of a main-menu line (2, 4, 7, 110).
    virtual void setLineColour(int id, const QColor& colour) = 0;
    virtual void setPanelVisible(MenuPanel panel, bool visible) = 0;
    virtual bool panelVisible(MenuPanel panel) const = 0;
    // The menu captions of a language (1 English, anything else Russian).
    virtual void setlanguage(int flag) = 0;
    // Show the name of slot's bound key on the Controls screen.
    virtual void showKeyName(int slot, int vk) = 0;
    // Re-read the folder of the load list / the save list.
    virtual void rereadLoadList() = 0;
    virtual void rereadSaveList() = 0;
    // One step of the skin preview (the other use of Timer3).
    virtual void skinPreviewStep() = 0;
    // Put every menu panel on top of the pictures below them.
    virtual void raisePanels() = 0;
    virtual int menuItem() const = 0;
};
