#include "cellkind.h"
#include "world.h"

// One tick of the simulation timer. The diamond and stone passes end the tick
// at once when a falling object has just won the level.
void World::tick() {
    playeracted = 0;
    // Frames run 0..5; a damaged frame value restarts at 0 instead of
    // counting through tiles the skin does not have.
    animframe = animframe >= 5 ? 0 : std::uint8_t(animframe + 1);
    bombPass();
    if (fallingPass(cell::diamond)) return;
    if (fallingPass(cell::stone)) return;
    yellowPass();
    olivePass();
    explosionPass();
    smokePass();
    blastparity = blastparity == 1 ? 0 : 1;
}
