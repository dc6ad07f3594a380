// The dot run of a linear barcode: one entry per dot along the symbol, saying what is drawn across it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace etiqora {

// What one dot along the barcode holds. Plain bars span the bar height; guard bars of EAN/UPC reach
// below the digits; the postal kinds have their own fixed vertical extent.
enum class BarKind : std::uint8_t {
    Space = 0,
    Bar = 1,
    Guard = 2,      // EAN/UPC guard bar: full height even when the digits shorten the other bars
    PostalHalf = 3, // POSTNET/PLANET short bar standing on the baseline
    JapanUpper = 4, // Japan Post ascender
    JapanLower = 5, // Japan Post descender
    JapanShort = 6, // Japan Post tracker
};

class BarRun {
public:
    // The preview keeps at most this many dots; anything beyond is dropped rather than overrunning.
    static constexpr int MaxDots = 2048;

    void bar(int dots, BarKind kind = BarKind::Bar) { append(dots, kind); }
    void space(int dots) { append(dots, BarKind::Space); }
    // Elements alternate bar, space, bar... starting with a bar; each digit of `widths` is a width in
    // modules, drawn `module` dots per module.
    void modules(std::string_view widths, int module, BarKind kind = BarKind::Bar);
    // Each character of `pattern` is one module: '1' bar, '0' space.
    void pattern(std::string_view bits, int module, BarKind kind = BarKind::Bar);

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    BarKind at(int i) const { return dots_[static_cast<std::size_t>(i)]; }
    bool truncated() const { return truncated_; }
    std::span<const BarKind> dots() const { return {dots_.data(), static_cast<std::size_t>(size_)}; }
    void clear() {
        size_ = 0;
        truncated_ = false;
    }
    bool operator==(const BarRun& other) const {
        auto a = dots(), b = other.dots();
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

    // Lengths in dots of the alternating bar and space elements, the first being a bar when the run
    // starts with one (any non-space kind counts as bar).
    std::vector<int> elementWidths() const;

private:
    void append(int dots, BarKind kind);

    // A fixed buffer: encoders append many short elements, and the run never outgrows it.
    std::array<BarKind, MaxDots> dots_;
    int size_ = 0;
    bool truncated_ = false;
};

} // namespace etiqora
