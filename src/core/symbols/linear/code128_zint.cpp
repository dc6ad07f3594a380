// Code 128 and GS1-128 symbol values chosen by libzint, read back from its module row.
#include <zint.h>

#include <memory>

#include "symbols/linear/code128.h"

namespace etiqora::code128 {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

bool moduleSet(const zint_symbol& s, int column) {
    return (s.encoded_data[0][column / 8] >> (column % 8)) & 1;
}

} // namespace

std::optional<std::vector<int>> valuesFromZint(std::string_view data, bool gs1, std::string* humanReadable) {
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) return std::nullopt;
    symbol->symbology = gs1 ? BARCODE_GS1_128 : BARCODE_CODE128;
    symbol->input_mode = DATA_MODE;
    int rc = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.data()),
                             static_cast<int>(data.size()));
    if (rc != 0 || symbol->rows < 1) return std::nullopt;
    // libzint keeps the symbol as a module row; every character is 11 modules (three bars), the stop
    // character 13 with its termination bar. Turn the row back into element widths and look them up.
    std::vector<int> widths;
    for (int col = 0; col < symbol->width; ++col) {
        bool bar = moduleSet(*symbol, col);
        if (widths.empty() || ((widths.size() % 2 == 1) != bar)) widths.push_back(0);
        ++widths.back();
    }
    if (widths.size() < 7 || (widths.size() - 7) % 6 != 0) return std::nullopt;
    std::vector<int> values;
    for (std::size_t i = 0; i + 7 <= widths.size(); i += 6) {
        std::string w;
        for (std::size_t k = i; k < i + 6; ++k) {
            if (widths[k] > 4) return std::nullopt;
            w += static_cast<char>('0' + widths[k]);
        }
        int v = valueOfPattern(w);
        if (v < 0) return std::nullopt;
        values.push_back(v);
    }
    if (values.empty() || values.back() != Stop || widths.back() != 2) return std::nullopt;
    if (humanReadable) *humanReadable = reinterpret_cast<const char*>(symbol->text);
    return values;
}

} // namespace etiqora::code128
