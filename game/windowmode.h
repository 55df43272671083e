#pragma once

// What drives the game window besides the player's own game from the title:
// the window asks its mode at the few points where a mode may differ. This
// base is the normal game, which adds nothing; test play and watching one
// level file are the others (testplay/).
class WindowMode {
public:
    virtual ~WindowMode() = default;

    // A key before the window's own dispatch; true when it was taken here.
    virtual bool keyDown(int /*key*/) { return false; }
    // One period of the simulation timer; true when it was played here (a
    // watched tape), false for the window to tick the world.
    virtual bool simulationPeriod() { return false; }
    // Whether the menu, Load and Save keys act in play and in the pause.
    virtual bool menuKeysAct() const { return true; }
    // A run of a level has just been won.
    virtual void runWon() {}
    // The program's exit status.
    virtual int exitStatus() const { return 0; }
};
