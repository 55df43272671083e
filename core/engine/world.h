#pragma once

#include <array>
#include <cstdint>

#include "bitmap.h"
#include "field.h"
#include "keyslots.h"
#include "phase.h"
#include "worldhost.h"

// Headings (enemies) and directions (the player's moves).
namespace heading {
constexpr std::uint8_t down = 2;
constexpr std::uint8_t left = 4;
constexpr std::uint8_t right = 6;
constexpr std::uint8_t up = 8;
}  // namespace heading

// What a key press in play asked of the game window besides the moves and the
// self-destruction, which the world performs itself. Every matching slot is
// reported; the window acts on them in this order: menu, load, save, exit, pause.
struct PlayKeyResult {
    bool ignored = false;  // the player had already acted this tick, the key was 0, or not in play
    bool menu = false;
    bool load = false;
    bool save = false;
    bool exit = false;
    bool pause = false;
};

// The rules of a level: the field, the counters and the simulation, exactly as
// the game window holds them. Drawing, messages, the simulation timer and the
// field's position go through the host; the world owns no picture of its own
// except the level picture being read (templevel).
//
// Every value may be out of its normal range (a damaged saved game writes the
// layers and counters directly): no rule then reads or writes outside the
// 60 x 40 cells. Cells beyond the edge read as rwall and are never written.
class World {
public:
    World(WorldHost& host, int screenWidth, int screenHeight);

    // --- State, public as the game window and the saved game use it. ---
    Layer blastlayer1{};
    Layer blastlayer0{};
    Layer motionlayer{};
    Layer smokelayer{};
    Layer kindlayer{};
    Layer movedlayer{};

    std::int32_t playerx = 0;
    std::int32_t playery = 0;
    std::uint8_t animframe = 0;      // 0 .. 5
    std::uint8_t playeracted = 0;    // 1 = the player has acted since the last tick
    std::uint8_t blastparity = 0;    // 0 or 1: which blast layer is current
    std::uint32_t levelnumber = 0;
    std::uint8_t internallevels = 0; // 1 = built-in levels, 0 = external files
    std::uint8_t restoring = 0;      // 1 = the next startlevel keeps the layers and templevel
    Phase phase = phase_menu;

    // The five counters of the status bar; never clamped.
    std::int32_t lives = 0;
    std::int32_t bombs = 0;
    std::int32_t diamonds = 0;  // diamonds left
    std::int32_t yellow = 0;    // yellow enemies left
    std::int32_t olive = 0;     // olive enemies left

    Bitmap templevel;  // the level picture being read (or painted by the saved-game loader)

    // The field picture's position in the window (the camera).
    int cameraLeft = 0;
    int cameraTop = 0;

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // --- Safe cell access: beyond the edge reads rwall; writes there are dropped. ---
    std::uint8_t kindAt(std::int64_t x, std::int64_t y) const {
        return inField(x, y) ? kindlayer[std::size_t(cellIndex(int(x), int(y)))] : std::uint8_t(8);  // rwall
    }
    Layer& currentBlastLayer() { return blastparity == 1 ? blastlayer1 : blastlayer0; }
    Layer& otherBlastLayer() { return blastparity == 1 ? blastlayer0 : blastlayer1; }

    // --- Rules. ---
    // Makes level n the level being played (reads templevel into the layers,
    // draws the field, places the camera, starts the simulation timer).
    void startlevel(std::uint32_t n);

    // One simulation tick: the work of the simulation timer.
    void tick();

    // The player's action in direction (2, 4, 6, 8); eat and bomb are the
    // modifier flags (the bomb wins when both are set). Any other direction
    // does nothing.
    void moveplayer(std::uint8_t direction, bool eat, bool bomb);

    // One explosion centred on (x, y); called by the explosion pass.
    void exploy(int x, int y);

    // true when it has just found the level won (and stopped the timer,
    // set phase_level_done and announced it).
    bool win_check();

    // Camera: place the field for column x / row y, or on the player for both
    // (level start); move_screen recentres after a step on a column or row
    // that is a multiple of 7.
    void placeHorizontal(std::int64_t x);
    void placeVertical(std::int64_t y);
    void placeCamera();
    void move_screen();

    // The in-game keys while playing (phase_play): the playeracted throttle,
    // the bomb/eat modifier flags, the four moves and self-destruction.
    PlayKeyResult playKey(std::uint16_t vk, bool shift, bool ctrl, bool alt,
                          const std::array<std::uint8_t, keyslot::count>& keybindings);

    // The modifier flag for a bomb or cell slot binding: Shift for 16, Ctrl for
    // 17, Alt for 18, never for any other binding.
    static bool modifierHeld(std::uint8_t binding, bool shift, bool ctrl, bool alt);

private:
    // Falling passes (falling.cpp).
    void bombPass();
    bool fallingPass(std::uint8_t kind);  // diamond or stone; true = the level was won
    bool rollSideways(int x, int y, std::uint8_t kind);
    // Enemy passes (enemies.cpp).
    void yellowPass();
    void olivePass();
    void walkEnemy(std::uint8_t kind, int x, int y, int fx, int fy, std::uint8_t h, int col);
    void catchPlayer(int fx, int fy, std::uint8_t kind, std::uint8_t h, int x, int y);
    // Explosions and smoke (explosions.cpp).
    void explosionPass();
    void smokePass();

    void setKind(std::int64_t x, std::int64_t y, std::uint8_t kind);
    void requestBlast(Layer& layer, std::int64_t x, std::int64_t y);
    // Nothing beyond the field is ever visible, so nothing is drawn there.
    void draw(int col, int row, std::int64_t x, std::int64_t y) {
        if (inField(x, y)) host_.drawitem(col, row, int(x), int(y));
    }
    int frame() const { return animframe <= 5 ? animframe : 0; }  // a damaged frame draws frame 0
    void die(const char* english, const char* russian);
    void change(std::int32_t& counter, std::int32_t delta);  // wraps, never traps; tells the host

    WorldHost& host_;
    int screenWidth_;
    int screenHeight_;
};
