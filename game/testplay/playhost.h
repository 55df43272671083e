#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "keyslots.h"
#include "levelsource.h"
#include "windowmode.h"
#include "world.h"

class StatusBarView;

// The game window as test play and watching see it.
class PlayHost {
public:
    virtual ~PlayHost() = default;

    // From now on `mode` drives the window and its levels come from `levels`.
    virtual void driveBy(std::unique_ptr<WindowMode> mode, std::unique_ptr<LevelSource> levels) = 0;

    virtual World& playWorld() = 0;
    virtual const std::array<std::uint8_t, keyslot::count>& playerKeys() const = 0;
    // The game screen at once: no title, no menu, no saved game.
    virtual void showLevelScreen() = 0;
    // Level n from its start with the counts the world holds; a recorded run
    // keeps its winning tape as every run of a level file does.
    virtual void startLevel(std::uint32_t n, bool recorded) = 0;
    virtual void countersChanged() = 0;

    virtual bool simulationRunning() const = 0;
    virtual void setSimulationTimer(bool enabled) = 0;
    virtual void setSimulationPeriod(int milliseconds) = 0;

    virtual bool messageShown() const = 0;
    virtual void showmessageimage(const QString& english, const QString& russian) = 0;
    virtual void hideMessage() = 0;

    virtual void exitProgram() = 0;

    // Where a watch shows its speed: the status bar, in the window's language.
    virtual StatusBarView* statusArea() = 0;
    virtual bool englishShown() const = 0;
    // The folder of the programs, which a kept proof's command starts from.
    virtual std::string gameFolder() const = 0;
};
