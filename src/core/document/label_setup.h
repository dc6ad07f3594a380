// The label's geometry and printer job parameters; field names are those of the stored settings.
#pragma once

#include <string>

namespace etiqora {

struct LabelSetup {
    int Width = 384;       // label width in dots
    int Length = 200;      // label length in dots
    int LabelGap = 24;     // gap or black-line length in dots
    int Offset = 8;        // label offset in dots, signed
    int LeftMargin = 0;    // print origin, dots from the left edge
    int TopMargin = 0;     // print origin, dots from the top edge
    int Orientation = 0;   // 0 Top, 1 Bottom
    int Darkness = 8;      // 0..15
    int Speed = 2;         // index into the printer type's speed list
    int Language = 0;      // printer code page: list index, 98 ASCII+Asian, 99 UTF-8
    int TextType = 0;      // 0 Normal, 1 Condensed
    int PaperType = 0;     // 0 Continuous, 1 Normal Label, 2 Black Line
    std::string DateFormat = "DD-MN-Y4"; // at most 15 bytes
    std::string TimeFormat = "H:M:S";    // at most 15 bytes

    bool operator==(const LabelSetup&) const = default;
};

inline constexpr int FormatTextMax = 15;

} // namespace etiqora
