// The dot run of a linear barcode.
#include "symbols/linear/bar_run.h"

#include <algorithm>

namespace etiqora {

void BarRun::append(int dots, BarKind kind) {
    if (dots <= 0) return;
    int room = MaxDots - size_;
    if (dots > room) {
        truncated_ = true;
        dots = room;
    }
    std::fill_n(dots_.begin() + size_, dots, kind);
    size_ += dots;
}

void BarRun::modules(std::string_view widths, int module, BarKind kind) {
    bool isBar = true;
    for (char c : widths) {
        int n = (c - '0') * module;
        if (isBar) {
            bar(n, kind);
        } else {
            space(n);
        }
        isBar = !isBar;
    }
}

void BarRun::pattern(std::string_view bits, int module, BarKind kind) {
    for (char c : bits) append(module, c == '1' ? kind : BarKind::Space);
}

std::vector<int> BarRun::elementWidths() const {
    std::vector<int> widths;
    bool lastBar = false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(size_); ++i) {
        bool isBar = dots_[i] != BarKind::Space;
        if (i == 0 || isBar != lastBar) {
            widths.push_back(0);
        }
        ++widths.back();
        lastBar = isBar;
    }
    return widths;
}

} // namespace etiqora
