#include "world.h"

// The field is centred on the player's cell where it can be; it never leaves a
// gap at the left, right or bottom of the screen or under the 30-pixel status bar.
void World::placeHorizontal(std::int64_t x) {
    const std::int64_t w = screenWidth_;
    const std::int64_t l = (w - cellPixels * x) / 2 - (cellPixels * x) / 2;
    if (l > 0)
        cameraLeft = 0;
    else if (l < w - fieldPixelWidth)
        cameraLeft = int(w - fieldPixelWidth);
    else
        cameraLeft = int(l);
    host_.placeField(cameraLeft, cameraTop);
}

void World::placeVertical(std::int64_t y) {
    const std::int64_t h = screenHeight_;
    const std::int64_t t = (h - cellPixels * y) / 2 - (cellPixels * y) / 2;
    if (t > 30)
        cameraTop = 30;
    else if (t < h - fieldPixelHeight)
        cameraTop = int(h - fieldPixelHeight);
    else
        cameraTop = int(t);
    host_.placeField(cameraLeft, cameraTop);
}

void World::placeCamera() {
    placeHorizontal(playerx);
    placeVertical(playery);
}

// The view jumps only on columns and rows that are multiples of 7. Stopping and
// starting the timer restarts its period.
void World::move_screen() {
    if (playerx >= 7 && playerx <= 56 && playerx % 7 == 0) {
        host_.setSimulationTimer(false);
        placeHorizontal(playerx);
        host_.setSimulationTimer(true);
    }
    if (playery >= 7 && playery <= 35 && playery % 7 == 0) {
        host_.setSimulationTimer(false);
        placeVertical(playery);
        host_.setSimulationTimer(true);
    }
}
