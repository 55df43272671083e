#pragma once

#include <cstdint>

#include <QImage>
#include <QString>

#include "keycapture.h"
#include "phase.h"

// What the menus need from the game window (TForm1). The window owns the
// game state (phase, the field, the counters, the timers, the settings
// fields) and implements this interface; MenuScreen calls it from its key,
// click and command handlers, always on the GUI thread, never re-entrantly
// from inside one of these calls.
//
// Split of the menu commands: MenuScreen does everything that touches its
// own panels and lines (highlight, colours, opening and closing panels,
// hiding mainbevel/newbevel) and then calls exactly one of the methods
// below for the part that touches the game. Each method says what the
// window must do; the menu part is already done when it is called.
class MenuHost {
public:
    virtual ~MenuHost() = default;

    // ---- state ----------------------------------------------------------

    // The current game phase. Read before every enabling decision
    // (lines 2, 4, 110, 7), by the mouse handlers (they act in phases 0 and 1
    // only) and by Right/Enter on "Save game" (phase 1) and "Skins" (phase 0).
    virtual Phase phase() const = 0;

    // Store a new phase; nothing else. Called by the Delete command of the
    // load list (phase 6 or 7) and by the skins commands (later work).
    virtual void setPhase(Phase phase) = 0;

    // D: the folder of the running program with a trailing '/'. The menus
    // read D + "levels/level<N>.bmp", D + "save/" and D + "skins/".
    virtual QString programFolder() const = 0;

    // The language flag: 1 English, 0 Russian. Read when the Language panel
    // opens (which line to highlight) and when a web page is opened.
    virtual std::uint8_t english() const = 0;

    // Store the language flag (menu lines "English"/"Russian"). MenuScreen
    // then calls its own setlanguage(flag), which ends with
    // setLevelLabelLanguage(flag) below. The window keeps the flag for the
    // settings it writes on close.
    virtual void setEnglish(std::uint8_t flag) = 0;

    // The twelve key bindings in slot order (up .. exit), kept by the window
    // and written with the settings on close. Key capture in the Controls
    // panel binds the captured key here and clears a slot that held it.
    virtual KeyBindings& bindings() = 0;

    // ---- commands that touch the game -----------------------------------

    // "Start with internal levels" (internalLevels true) or "Start with
    // external levels" (false; only called when D + "levels/level1.bmp"
    // exists). Already done by the menus: mainbevel and newbevel hidden;
    // menu_item stays 10 or 11. The window must, in this order:
    //   savedgame := empty; internallevels := internalLevels ? 1 : 0;
    //   lives := 3; bombs := 5; hide paper; hide the mouse pointer;
    //   show TopPanel and gamefield; startlevel(1) (which sets phase 2, or 3
    //   when the external level is corrupt).
    // A game suspended in phase 1 is simply replaced.
    virtual void startNewGame(bool internalLevels) = 0;

    // "Back to game"; only called in phase 1. Already done by the menus:
    // highlight moved to 1 (from 2) and mainbevel hidden. The window must:
    //   hide paper; hide the mouse pointer; show TopPanel; show gamefield;
    //   phase := 2; start Timer1.
    virtual void backToGame() = 0;

    // "Terminate current game"; only called in phase 1, before the menus
    // move the highlight to 1 and grey lines 2, 4 (and 110) and whiten 7.
    // The window must: phase := 0. Nothing else is cleared; the abandoned
    // game's field and counters stay as they are until the next new game.
    virtual void terminateGame() = 0;

    // "Exit" line. The window must: exit_allowed := 1, then ask itself to
    // close (the close query allows it and the settings are written).
    virtual void exitProgram() = 0;

    // Last caption of setlanguage: set levellabel to "Level " (flag 1) or
    // "Уровень " (any other flag) followed by levelnumber in decimal
    // (0 before the first level, giving "Level 0"). Called at the end of
    // every MenuScreen::setlanguage call, after all menu captions are set.
    virtual void setLevelLabelLanguage(std::uint8_t flag) = 0;

    // Left in the Skins panel (after the panel is closed to line 7): stop
    // Timer3 and set anim_step := 0, which ends the skin preview.
    virtual void endSkinPreview() = 0;

    // Load (mode 1) the saved game at `path`, or save (mode 0) the
    // suspended game there. Called by Load with D + "save/" + the chosen
    // entry, and by Save with D + "save/" + the typed name. The window does
    // the whole operation: the progress panel, the failure message and
    // phase, and on success closes the panel, shows the game and plays on.
    virtual void loadsavegame(const QString& path, int mode) = 0;

    // ---- skins ------------------------------------------------------------

    // The atlas in use, the built-in one, and the path of the skin file in
    // use ("<none>" for the built-in atlas).
    virtual const QImage& currentSkin() const = 0;
    virtual const QImage& defaultSkin() const = 0;
    virtual QString skinFilePath() const = 0;

    // Apply a skin: skin := atlas, skinpath := path, then drawtoppanel.
    virtual void applySkin(const QImage& atlas, const QString& path) = 0;

    // Enable or disable Timer3, which steps the skin preview outside the
    // title (each tick calls MenuScreen::skinPreviewStep).
    virtual void setPreviewTimer(bool enabled) = 0;

    // The program's general error report (a message box), for failures that
    // no menu message covers, such as a skin that cannot be previewed.
    virtual void reportError(const QString& text) = 0;

    // Show a message pair in the message panel (as the window's own
    // showmessageimage: the text of the current language, first message
    // kept until the panel is hidden, Timer2 started).
    virtual void showmessageimage(const QString& english, const QString& russian) = 0;
};
