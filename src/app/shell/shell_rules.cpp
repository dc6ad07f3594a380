// Tool panel layout, window size rules, dialog placement and caption.
#include "app/shell/shell_rules.h"

#include <algorithm>

namespace etiqora::app {

namespace {

constexpr std::array<ToolButtonInfo, ToolButtonCount> Buttons = {{
    {"TextBt", "Draw text", "text"},
    {"TrueTypeBt", "Draw TrueType text", "truetype"},
    {"BarcodeBt", "Draw barcode", "barcode"},
    {"TwoDBt", "Draw 2D barcode", "twod"},
    {"RectangleBt", "Draw rectangle", "rectangle"},
    {"LineBt", "Draw diagonal line", "line"},
    {"BoxBt", "Draw box", "box"},
    {"RoundBoxBt", "Draw rounded box", "roundbox"},
    {"EllipseBt", "Draw ellipse", "ellipse"},
    {"PictureBt", "Draw picture", "picture"},
    {"SettingsBt", "Settings and diagnostic", "settings"},
    {"SetupBt", "Label setup", "setup"},
    {"FilesBt", "Files and forms", "files"},
    {"TestPrintBt", "Test print", "testprint"},
    {"PrintBt", "Print", "print"},
    {"WinPrintBt", "Print using Windows driver", "winprint"},
    {"DefineVarsBt", "Define variables and counters", "definevars"},
    {"UpdateVarsBt", "Update variables and counters", "updatevars"},
}};

using B = ToolButton;
// Columns from top to bottom.
constexpr B SmallLeft[] = {B::Text, B::Barcode, B::TwoD, B::Rectangle, B::Line, B::Picture, B::Box};
constexpr B SmallRight[] = {B::Settings, B::LabelSetup, B::Files, B::TestPrint, B::Print, B::DefineVariables,
                            B::UpdateVariables};
constexpr B FullLeft[] = {B::Text, B::TrueTypeText, B::Barcode, B::TwoD, B::Picture,
                          B::Rectangle, B::Line, B::Box, B::RoundBox};
constexpr B FullRight[] = {B::Settings, B::LabelSetup, B::Files, B::TestPrint, B::Print,
                           B::WindowsPrint, B::DefineVariables, B::UpdateVariables, B::Ellipse};

} // namespace

const ToolButtonInfo& toolButtonInfo(ToolButton button) {
    return Buttons[static_cast<int>(button)];
}

bool fullToolSet(int printerType) {
    return printerType >= 2;
}

ToolPanelLayout toolPanelLayout(int printerType) {
    ToolPanelLayout layout;
    auto column = [&](auto& buttons, int x) {
        int y = 0;
        for (B b : buttons) {
            layout.shown.push_back({b, x, y});
            y += ToolButtonSize;
        }
        layout.height = std::max(layout.height, y);
    };
    if (fullToolSet(printerType)) {
        column(FullLeft, 0);
        column(FullRight, ToolButtonSize);
    } else {
        column(SmallLeft, 0);
        column(SmallRight, ToolButtonSize);
    }
    layout.width = 2 * ToolButtonSize;
    return layout;
}

Size minimumWindowSize(Size panel, Size labelImage, int frameAndStatusHeight, bool panelShown) {
    int width = (panelShown ? panel.width : 0) + labelImage.width + 48;
    int height = (panelShown ? panel.height : 0) + frameAndStatusHeight + 12;
    return {std::max(width, 500), std::max(height, 420)};
}

Point placeDialog(Size client, Size dialog) {
    int spareX = client.width - dialog.width, spareY = client.height - dialog.height;
    return {spareX > 23 ? spareX / 2 : 24, spareY > 23 ? spareY / 4 : 24};
}

Point placeMessageBox(Size window, Size box) {
    return {(window.width - box.width) / 2, window.height / 3};
}

Point placeThirdOfSpare(Size window, Size box) {
    return {(window.width - box.width) / 2, (window.height - box.height) / 3};
}

std::string windowCaption(std::string_view fileName, bool modified) {
    std::string caption(ProgramCaption);
    if (!fileName.empty()) caption += " - " + std::string(fileName);
    if (modified) caption += " *";
    return caption;
}

} // namespace etiqora::app
