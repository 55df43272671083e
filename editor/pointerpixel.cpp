#include "pointerpixel.h"

#include <cmath>

int pointerPixel(double position, double windowPosition)
{
    double unrounded = position;
    if (position == std::floor(position))
        unrounded += windowPosition - std::round(windowPosition);   // Qt rounds halves away from 0, as std::round
    return int(std::floor(unrounded));
}
