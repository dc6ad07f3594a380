// The label in memory: its setup, its variables and counters, and its figures.
#pragma once

#include <string_view>

#include "document/figure_list.h"
#include "document/label_setup.h"
#include "document/variable_table.h"

namespace etiqora {

struct LabelDocument {
    LabelSetup setup;
    VariableTable variables;
    FigureList figures;

    // Removes every figure and frees every variable and counter slot; the setup stays.
    void NewLabel();

    // Adds a downloaded font, or replaces the data of the one with the same letter.
    Figure& addDownloadedFont(char letter, std::vector<std::uint8_t> fontData);
    Figure* findDownloadedFont(char letter);
};

} // namespace etiqora
