// The PDF417 encoder's options and its result: the chosen shape, the codewords and the module matrix.
#pragma once

#include <cstdint>
#include <vector>

namespace etiqora {

enum class Pdf417Compaction : std::uint8_t {
    Auto,   // text, numeric and byte compaction chosen along the data
    Binary, // the whole data in byte compaction
};

// Everything that decides the symbol, in the figure's units (dots, modules, codeword columns).
struct Pdf417Options {
    int maxWidth = 170;    // box width in dots
    int maxHeight = 64;    // box height in dots
    int moduleWidth = 6;   // preferred module width in dots, 2..8
    int moduleHeight = 24; // preferred module (row) height in dots, 4..99
    int maxColumns = 16;   // columns counting start, stop and both row indicators, 5..34
    int maxRows = 30;      // 3..90
    int ecLevel = -1;      // error-correction level 0..8, or -1 for the automatic choice
    Pdf417Compaction compaction = Pdf417Compaction::Auto;
};

// Why no real symbol could be made; the ERROR symbol stands in for it.
enum class Pdf417Failure : std::uint8_t {
    None,
    BadOptions,       // an option outside its range
    TooManyCodewords, // more than 928 codewords, or more than the row and column limits hold
    DoesNotFit,       // no module size lets the symbol fit the box
    BadData,          // the figure's data fields could not be expanded
};

// Module widths of the fixed parts of every row.
inline constexpr int Pdf417CodewordModules = 17;
inline constexpr int Pdf417StopModules = 18;

// A finished symbol: codewords in row order and one byte per module (1 = bar), row after row.
struct Pdf417Symbol {
    Pdf417Failure failure = Pdf417Failure::None;
    int rows = 0;
    int dataColumns = 0;
    int ecLevel = 0;
    int moduleWidth = 0;                  // dots per module across a row, as drawn
    int moduleHeight = 0;                 // dots per row, as drawn
    std::vector<std::uint16_t> codewords; // rows * dataColumns: length descriptor, data, padding, EC
    std::vector<std::uint8_t> modules;    // rows * modulesPerRow()

    bool isError() const { return failure != Pdf417Failure::None; }
    int modulesPerRow() const { return Pdf417CodewordModules * (dataColumns + 3) + Pdf417StopModules; }
    bool module(int row, int column) const {
        return modules[static_cast<std::size_t>(row) * modulesPerRow() + column] != 0;
    }
};

} // namespace etiqora
