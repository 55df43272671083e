/*
 * Copies a world into a SavedGame and back, walking the field column by column in four passes
 * whose progress calls give one running count, pass * fieldWidth + column + 1. The first pass
 * handles kinds with their motion, then copyPass handles blast1, blast0 and smoke as passes 1, 2
 * and 3. A restore does not write kindlayer: it paints the kinds as colours into templevel and
 * sets restoring, so a later startlevel reads the kinds back and keeps the layers.
 */
#include "savedgamestate.h"

#include "cellkind.h"

namespace {
// The four passes of a load or a save advance the gauge from 1 to 240.
constexpr int passColumns = fieldWidth;

// For pass p, column x reports p * fieldWidth + x + 1. Pass 1 therefore continues at fieldWidth +
// 1, right after the first pass's 1..fieldWidth.
void copyPass(const Layer& from, Layer& to, int pass, const SaveProgress& progress) {
    for (int x = 0; x < fieldWidth; ++x) {
        for (int y = 0; y < fieldHeight; ++y) {
            const auto i = std::size_t(cellIndex(x, y));
            to[i] = from[i];
        }
        if (progress) progress(pass * passColumns + x + 1);
    }
}
}  // namespace

SavedGame captureSavedGame(const World& world, const SaveProgress& progress) {
    SavedGame game;
    // Any value other than 1 becomes 0, so only the two level sources reach the file.
    game.internallevels = world.internallevels == 1 ? 1 : 0;
    game.levelnumber = world.levelnumber;
    game.lives = world.lives;
    game.bombs = world.bombs;
    for (int x = 0; x < fieldWidth; ++x) {
        for (int y = 0; y < fieldHeight; ++y) {
            const auto i = std::size_t(cellIndex(x, y));
            game.kinds[i] = world.kindlayer[i];
            // Motion is stored only for kinds 3..7 and is 0 elsewhere, so a save carries no stale
            // motion on other cells.
            game.motion[i] = kindHasMotion(world.kindlayer[i]) ? world.motionlayer[i] : 0;
        }
        if (progress) progress(x + 1);
    }
    copyPass(world.blastlayer1, game.blast1, 1, progress);
    copyPass(world.blastlayer0, game.blast0, 2, progress);
    copyPass(world.smokelayer, game.smoke, 3, progress);
    return game;
}

void restoreSavedGame(World& world, const SavedGame& game, const SaveProgress& progress) {
    world.internallevels = game.internallevels == 1 ? 1 : 0;
    world.levelnumber = game.levelnumber;
    world.lives = game.lives;
    world.bombs = game.bombs;
    // A fresh bitmap of the field's size; every pixel is then set from a kind's colour for
    // startlevel to read back.
    world.templevel = Bitmap(fieldWidth, fieldHeight);
    for (int x = 0; x < fieldWidth; ++x) {
        for (int y = 0; y < fieldHeight; ++y) {
            const auto i = std::size_t(cellIndex(x, y));
            world.templevel.setPixel(x, y, cell::colour(game.kinds[i]));
            world.motionlayer[i] = kindHasMotion(game.kinds[i]) ? game.motion[i] : 0;
        }
        if (progress) progress(x + 1);
    }
    copyPass(game.blast1, world.blastlayer1, 1, progress);
    copyPass(game.blast0, world.blastlayer0, 2, progress);
    copyPass(game.smoke, world.smokelayer, 3, progress);
    // Set only after every layer is written; startlevel uses this flag to keep the layers instead
    // of starting them afresh.
    world.restoring = 1;
}
