#include <string>

#include "cellkind.h"
#include "world.h"

namespace {
// The kind a level-image colour names; -1 for a colour not in the table,
// which leaves the cell empty and draws nothing there.
int kindOfColour(Rgb c) {
    switch (c.packed()) {
    case 0x000000: return cell::empty;
    case 0x00FF00: return cell::player;
    case 0x800000: return cell::ground;
    case 0xFFFF00: return cell::yenemy;
    case 0x808000: return cell::oenemy;
    case 0x808080: return cell::stone;
    case 0x008080: return cell::bomb;
    case 0x0000FF: return cell::diamond;
    case 0xFF0000: return cell::rwall;
    case 0xFF00FF: return cell::fwall;
    case 0xC0C0C0: return cell::box;
    case 0xFFFFFF: return cell::life;
    default: return -1;
    }
}

// The tile each kind shows at a level start (players and enemies face down,
// bombs and diamonds in frame 0).
constexpr int startTiles[cell::kindCount][2] = {
    {5, 6}, {0, 0}, {0, 5}, {0, 3}, {0, 4}, {3, 5}, {0, 1}, {0, 2}, {1, 5}, {2, 5}, {5, 5}, {4, 3},
};
}  // namespace

void World::startlevel(std::uint32_t n) {
    diamonds = 0;
    yellow = 0;
    olive = 0;
    host_.countersChanged();

    kindlayer.fill(0);
    movedlayer.fill(0);
    if (restoring == 0) {
        motionlayer.fill(0);
        blastlayer1.fill(0);
        blastlayer0.fill(0);
        smokelayer.fill(6);  // no smoke
    } else {
        // A saved game holds neither; both start at 0 so that it continues
        // the same way whatever was played before the load.
        blastparity = 0;
        animframe = 0;
    }

    if (restoring == 0) {
        if (internallevels == 1) {
            if (const Bitmap* level = host_.builtinLevel(n)) templevel = *level;
        } else {
            std::optional<Bitmap> level = host_.loadLevelFile(n);
            if (!level) {
                // The level cannot be played: announce it and let Enter go on
                // with the next one (or end the game when there is none).
                host_.setSimulationTimer(false);
                phase = phase_level_done;
                levelnumber = n;
                const std::string num = std::to_string(n);
                if (host_.levelFileExists(n + 1))
                    host_.showmessageimage("The external level " + num + " is corrupt",
                                           "Внешний уровень " + num + " поврежден");
                else
                    host_.showmessageimage("Congratulations! You have passed all levels",
                                           "Поздравляю! Вы прошли все уровни");
                return;
            }
            templevel = std::move(*level);
        }
    }

    for (int x = 0; x < fieldWidth; ++x) {
        for (int y = 0; y < fieldHeight; ++y) {
            // Pixels beyond a smaller picture match no colour.
            const int kind = templevel.contains(x, y) ? kindOfColour(templevel.pixel(x, y)) : -1;
            if (kind < 0) continue;
            const auto i = std::size_t(cellIndex(x, y));
            kindlayer[i] = std::uint8_t(kind);
            switch (kind) {
            case cell::player:
                playerx = x;
                playery = y;
                break;
            case cell::yenemy:
            case cell::oenemy:
                if (restoring == 0) motionlayer[i] = heading::up;
                ++(kind == cell::yenemy ? yellow : olive);
                break;
            case cell::diamond: ++diamonds; break;
            default: break;
            }
            host_.drawitem(startTiles[kind][0], startTiles[kind][1], x, y);
        }
    }
    host_.countersChanged();

    placeCamera();
    levelnumber = n;
    const std::string num = std::to_string(n);
    host_.setLevelCaption("Level " + num, "Уровень " + num);
    phase = phase_play;
    host_.setSimulationTimer(true);
    restoring = 0;
}
