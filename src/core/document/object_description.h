// One row per drawable figure as the object list shows it: number, selection mark, description,
// position, rotation and data as text. The GUI list and the command-line tool print the same words.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "messages/message_table.h"

namespace etiqora {

// The translatable words of the descriptions (English by default).
struct DescriptionTexts {
    // The Draw menu caption of each kind, by kind number (DownloadedFont is never listed).
    std::array<std::string, FigureKindCount> kindCaptions = {
        "Text",   "Barcode", "Rectangle",   "Diagonal Line", "Box",   "Picture",    "",
        "PDF417", "QR Code", "Rounded Box", "Ellipse",       "Aztec", "DataMatrix", "TrueType Text"};
    std::string font = "Font"; // FontCapLb
    std::string size = "Size"; // SizeLb
    std::string max = "Max";   // MaxSizeLb
    std::array<std::string, 4> rotations = {"None", "90 deg", "180 deg", "270 deg"};

    // Font, size and max words from the message table (FontCapLb, SizeLb, MaxSizeLb), the rest English.
    static DescriptionTexts fromMessages(const MessageTable& messages);
};

struct DescriptionOptions {
    int highestResidentFont = 5;
    int eastAsianFont = 0; // used for the data when Language is 98
};

// The eight columns of a row (UTF-8); column 7 is never filled.
struct ObjectRow {
    enum Column { Number, Mark, Description, X, Y, Rotation, Data, Unused, ColumnCount };
    std::array<std::string, ColumnCount> columns;
    const Figure* figure = nullptr;
};

// The description column of one figure.
std::string describeFigure(const LabelDocument& document, const Figure& figure,
                           const DescriptionTexts& texts = {}, const DescriptionOptions& options = {});
// The figure's data bytes decoded as text, empty for kinds without data.
std::string figureDataText(const LabelDocument& document, const Figure& figure,
                           const DescriptionOptions& options = {});
// One row per drawable figure in list order, numbered from 1.
std::vector<ObjectRow> buildObjectRows(const LabelDocument& document, const DescriptionTexts& texts = {},
                                       const DescriptionOptions& options = {});

// The dialog text of a barcode type (0 "Code 39" ... 32 "Japanese Postnet"); empty outside the list.
std::string_view barcodeTypeName(int type);

} // namespace etiqora
