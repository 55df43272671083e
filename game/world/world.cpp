#include "world.h"

#include "cellkind.h"

World::World(WorldHost& host, int screenWidth, int screenHeight)
    : host_(host), screenWidth_(screenWidth), screenHeight_(screenHeight) {}

std::uint8_t World::kindAt(std::int64_t x, std::int64_t y) const {
    // Beyond the edge every cell is indestructible wall, which leaves bordered
    // levels unchanged and keeps broken ones inside the field.
    if (!inField(x, y)) return cell::rwall;
    return kindlayer[std::size_t(cellIndex(int(x), int(y)))];
}

void World::setKind(std::int64_t x, std::int64_t y, std::uint8_t kind) {
    if (inField(x, y)) kindlayer[std::size_t(cellIndex(int(x), int(y)))] = kind;
}

void World::requestBlast(Layer& layer, std::int64_t x, std::int64_t y) {
    if (inField(x, y)) layer[std::size_t(cellIndex(int(x), int(y)))] = 1;
}

void World::draw(int col, int row, std::int64_t x, std::int64_t y) {
    // Nothing beyond the field is ever visible, so nothing is drawn there.
    if (inField(x, y)) host_.drawitem(col, row, int(x), int(y));
}

void World::change(std::int32_t& counter, std::int32_t delta) {
    // The counters are never clamped; wrap instead of overflowing.
    counter = std::int32_t(std::uint32_t(counter) + std::uint32_t(delta));
    host_.countersChanged();
}

void World::die(const char* english, const char* russian) {
    change(lives, -1);
    phase = phase_life_lost;
    host_.showmessageimage(english, russian);
}
