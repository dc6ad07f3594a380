// libzint as an independent reference for bar patterns that zxing-cpp cannot read.
#pragma once

#include <zint.h>

#include <memory>
#include <string>
#include <vector>

namespace etiqora::test {

struct ZintRows {
    int rc = -1;
    int width = 0;
    std::vector<std::string> rows; // '1' = dark module
};

inline ZintRows zintEncode(int symbology, const std::string& data, int option2 = 0) {
    struct Deleter {
        void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
    };
    std::unique_ptr<zint_symbol, Deleter> s(ZBarcode_Create());
    s->symbology = symbology;
    if (option2) s->option_2 = option2;
    ZintRows out;
    out.rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(data.data()),
                             static_cast<int>(data.size()));
    if (out.rc >= ZINT_ERROR) return out;
    out.width = s->width;
    for (int r = 0; r < s->rows; ++r) {
        std::string row;
        for (int c = 0; c < s->width; ++c) row += ((s->encoded_data[r][c / 8] >> (c % 8)) & 1) ? '1' : '0';
        out.rows.push_back(row);
    }
    return out;
}

// Element widths of a module row, bar first, trailing space dropped.
inline std::vector<int> elements(const std::string& modules) {
    std::vector<int> w;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        if (i == 0 || modules[i] != modules[i - 1]) w.push_back(0);
        ++w.back();
    }
    if (!modules.empty() && modules.back() == '0') w.pop_back();
    return w;
}

// Elements as 'n' (narrow) and 'w' (wide): for the two-width symbologies, whose wide ratio differs
// between libzint and the figure.
inline std::string narrowWide(const std::vector<int>& widths) {
    int narrow = 1 << 30;
    for (int w : widths) narrow = std::min(narrow, w);
    std::string s;
    for (int w : widths) s += w > narrow ? 'w' : 'n';
    return s;
}

} // namespace etiqora::test
