// Model 1 symbol layout: extension patterns along the right and bottom edges, block-wise codeword placement.
#include "symbols/qrcode/qr_model1.h"

namespace etiqora::qr {

namespace {

// One codeword block: its lower right module, its width (2 or 4) and whether it is an extension pattern.
struct Slot {
    int x, y, width;
    bool extension;
};

// Calls `f` for every block of the symbol in placement order.
template <typename F> void forEachSlot(int n, F&& f) {
    const int columns = n / 4 + 3;
    // Two column pairs at the right edge, below the top right finder pattern.
    const int rightRows = (n - 8) / 4;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < rightRows; ++i) {
            bool extension = j == 0 && i % 2 == 0 && i > 0 && i < rightRows - 1;
            f(Slot{n - 1 - 2 * j, n - 1 - 4 * i, 2, extension});
        }
    // Four-module-wide columns between, from the bottom edge up, stepping over the timing row.
    const int middleRows = n / 2;
    for (int j = 2; j < columns - 4; ++j)
        for (int i = 0; i < middleRows; ++i) {
            if (j == 2 && i >= middleRows - 4) continue; // top right finder pattern and format area
            bool extension = i == 0 && j % 2 == 1 && j + 1 != columns - 4;
            f(Slot{n - 5 - 4 * (j - 2), n - 1 - 2 * i - (i >= middleRows - 3 ? 1 : 0), 4, extension});
        }
    // Column pairs left of the vertical timing pattern, between the left finder patterns.
    const int leftRows = (n - 16) / 4;
    for (int m = 4; m >= 1; --m)
        for (int i = 0; i < leftRows; ++i)
            f(Slot{(m - 1) * 2 + 1 + (m == 4 ? 1 : 0), n - 9 - 4 * i, 2, false});
}

// Module b (0 = most significant bit) of a block.
inline void slotModule(const Slot& s, int b, int& x, int& y) {
    x = s.x - b % s.width;
    y = s.y - b / s.width;
}

} // namespace

void drawModel1Functions(Grid& grid) {
    int n = grid.size;
    drawFindersTimingAndFormatAreas(grid);
    // Extension patterns: the line of the block on the symbol's edge dark, the inner line light.
    forEachSlot(n, [&](const Slot& s) {
        if (!s.extension) return;
        for (int b = 0; b < 8; ++b) {
            int x, y;
            slotModule(s, b, x, y);
            bool onEdge = s.width == 2 ? x == n - 1 : y == n - 1;
            grid.setFunction(x, y, onEdge);
        }
    });
}

void placeModel1(Grid& grid, const BitStream& bits) {
    int k = 0, total = bits.size();
    forEachSlot(grid.size, [&](const Slot& s) {
        if (s.extension) return;
        for (int b = 0; b < 8; ++b, ++k) {
            int x, y;
            slotModule(s, b, x, y);
            grid.at(x, y) = k < total && bits.bit(k) ? Grid::Dark : 0;
        }
    });
}

} // namespace etiqora::qr
