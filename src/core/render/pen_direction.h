// Moving the pen along the direction of writing of a text rotation.
#pragma once

namespace etiqora {

// Rotation 0 writes to the right, 1 downwards, 2 to the left, 3 upwards (quarter turns clockwise).
template <typename T>
constexpr void advancePen(int rotation, T& x, T& y, T distance) {
    switch (rotation & 3) {
    case 0: x += distance; break;
    case 1: y += distance; break;
    case 2: x -= distance; break;
    default: y -= distance; break;
    }
}

} // namespace etiqora
