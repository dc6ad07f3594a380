// Function patterns of Model 2 and Micro QR and the two-column zigzag placement of the codewords.
#include "symbols/qrcode/qr_matrix.h"

#include <algorithm>
#include <cstdlib>

#include "symbols/qrcode/qr_tables.h"

namespace etiqora::qr {

void drawFinder(Grid& grid, int x0, int y0) {
    for (int dy = -1; dy <= 7; ++dy)
        for (int dx = -1; dx <= 7; ++dx) {
            int x = x0 + dx, y = y0 + dy;
            if (x < 0 || y < 0 || x >= grid.size || y >= grid.size) continue;
            int ring = std::max(std::abs(dx - 3), std::abs(dy - 3)); // 0..3 inside, 4 = separator
            grid.setFunction(x, y, ring != 2 && ring != 4);
        }
}

namespace {

void reserve(Grid& grid, int x, int y) {
    grid.setFunction(x, y, false);
}

void drawAlignment(Grid& grid, int cx, int cy) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            grid.setFunction(cx + dx, cy + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
}

} // namespace

void drawFindersTimingAndFormatAreas(Grid& grid) {
    int n = grid.size;
    drawFinder(grid, 0, 0);
    drawFinder(grid, n - 7, 0);
    drawFinder(grid, 0, n - 7);
    for (int i = 8; i < n - 8; ++i) {
        grid.setFunction(i, 6, i % 2 == 0);
        grid.setFunction(6, i, i % 2 == 0);
    }
    for (int i = 0; i <= 8; ++i) {
        if (i != 6) {
            reserve(grid, 8, i);
            reserve(grid, i, 8);
        }
    }
    for (int i = 0; i < 8; ++i) {
        reserve(grid, n - 1 - i, 8);
        reserve(grid, 8, n - 1 - i);
    }
    grid.setFunction(8, n - 8, true); // the dark module
}

void drawModel2Functions(Grid& grid, int version) {
    int n = grid.size;
    drawFindersTimingAndFormatAreas(grid);
    const std::uint8_t* centres = AlignmentCentres[version - 1];
    int count = 0;
    while (count < 7 && centres[count] != 0)
        ++count;
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j) {
            // none where a finder pattern sits
            if ((i == 0 && j == 0) || (i == 0 && j == count - 1) || (i == count - 1 && j == 0)) continue;
            drawAlignment(grid, centres[i], centres[j]);
        }
    if (version >= 7)
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 3; ++j) {
                reserve(grid, i, n - 11 + j);
                reserve(grid, n - 11 + j, i);
            }
}

void drawMicroFunctions(Grid& grid) {
    int n = grid.size;
    drawFinder(grid, 0, 0);
    for (int i = 8; i < n; ++i) {
        grid.setFunction(i, 0, i % 2 == 0);
        grid.setFunction(0, i, i % 2 == 0);
    }
    for (int i = 1; i <= 8; ++i) {
        reserve(grid, i, 8);
        reserve(grid, 8, i);
    }
}

void placeZigzag(Grid& grid, const BitStream& bits, bool skipTimingColumn) {
    int n = grid.size, k = 0, total = bits.size();
    bool upward = true;
    for (int right = n - 1; right > 0; right -= 2) {
        if (skipTimingColumn && right == 6) right = 5;
        for (int step = 0; step < n; ++step) {
            int y = upward ? n - 1 - step : step;
            for (int x = right; x >= right - 1; --x) {
                std::uint8_t& cell = grid.at(x, y);
                if (cell & Grid::Function) continue;
                cell = k < total && bits.bit(k) ? Grid::Dark : 0;
                ++k;
            }
        }
        upward = !upward;
    }
}

} // namespace etiqora::qr
