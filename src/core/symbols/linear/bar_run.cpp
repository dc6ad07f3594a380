// The dot run of a linear barcode.
#include "symbols/linear/bar_run.h"

namespace etiqora {

void BarRun::append(int dots, BarKind kind) {
    if (dots <= 0) return;
    int room = MaxDots - size();
    if (dots > room) {
        truncated_ = true;
        dots = room;
    }
    dots_.insert(dots_.end(), static_cast<std::size_t>(dots), kind);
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
    for (std::size_t i = 0; i < dots_.size(); ++i) {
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
