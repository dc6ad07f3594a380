// Linear barcode types 0-35 and their encoding into a bar run with its human-readable text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "symbols/linear/bar_run.h"

namespace etiqora {

inline constexpr int LinearTypeCount = 36;
// Types 0..32 are offered for editing; 33..35 only come from label files.
inline constexpr int LinearDialogTypeCount = 33;

struct LinearTypeInfo {
    const char* dialogText; // empty for the types the dialog does not offer
    const char* code;       // barcode-type parameter of the printer's barcode command
};

// Entry `type` of the type table; types outside 0..35 give an entry with empty texts.
const LinearTypeInfo& linearTypeInfo(int type);
// The type whose printer code equals `code`, searching the first `count` entries; -1 when none.
int linearTypeFromCode(std::string_view code, int count = LinearTypeCount);

// How the human-readable digits of an EAN/UPC symbol are grouped under the bars.
enum class EanClass { None, Ean8, Ean13, UpcA, UpcE };

struct LinearOptions {
    // Printer family from the printer's identification; 2 and above take Code 128 and GS1-128
    // symbol values from libzint.
    int printerType = 0;
};

struct LinearSymbol {
    int type = 0;
    BarRun bars;            // the main symbol
    BarRun addOn;           // EAN/UPC add-on, drawn 9 modules right of the main symbol
    int addOnDigits = 0;    // 0, 2 or 5
    std::string addOnText;  // digits shown above the add-on
    std::string text;       // human-readable text as encoded (check digits and formatting included)
    EanClass eanClass = EanClass::None;
    bool invalid = false;   // the data could not be encoded as given
    bool hasText = true;    // false for the postal codes, which never show a human-readable line
    int fixedHeight = 0;    // POSTNET, PLANET and Japan Post force the bar height (dots); 0 = figure's
    std::vector<int> values; // Code 128 family: symbol values, start to stop (for checks and tests)
};

// Encodes expanded figure data for `type` with the given narrow and wide element widths in dots.
// Bytes of 128 and above become "0" and empty data becomes one blank; both mark the data invalid.
LinearSymbol encodeLinear(int type, std::string_view data, int narrow, int wide,
                          const LinearOptions& options = {});

} // namespace etiqora
