/*
 * Holds the World constructor and the small helpers the rules share: writes to kindlayer and to a
 * blast layer that are dropped beyond the edge, counter changes that tell the host, and losing a
 * life with a message.
 */
#include "world.h"

#include "cellkind.h"

World::World(WorldHost& host, int screenWidth, int screenHeight)
    : host_(host), screenWidth_(screenWidth), screenHeight_(screenHeight) {}

void World::setKind(std::int64_t x, std::int64_t y, std::uint8_t kind) {
    if (inField(x, y)) kindlayer[std::size_t(cellIndex(int(x), int(y)))] = kind;
}

void World::requestBlast(Layer& layer, std::int64_t x, std::int64_t y) {
    if (inField(x, y)) layer[std::size_t(cellIndex(int(x), int(y)))] = 1;
}

void World::change(std::int32_t& counter, std::int32_t delta) {
    // The counters are never clamped; wrap instead of overflowing.
    counter = std::int32_t(std::uint32_t(counter) + std::uint32_t(delta));
    host_.countersChanged();
}

// Requests no blast; callers that need one request it themselves.
void World::die(const char* english, const char* russian) {
    change(lives, -1);
    phase = phase_life_lost;
    host_.showmessageimage(english, russian);
}

