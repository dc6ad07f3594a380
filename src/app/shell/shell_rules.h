// What the main window decides without widgets: the tool panel's layout by printer type, the window's
// smallest size, where dialogs and the message box go, and the caption.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace etiqora::app {

// The 18 buttons of the tool panel.
enum class ToolButton {
    Text, TrueTypeText, Barcode, TwoD, Rectangle, Line, Box, RoundBox, Ellipse, Picture,
    Settings, LabelSetup, Files, TestPrint, Print, WindowsPrint, DefineVariables, UpdateVariables
};
inline constexpr int ToolButtonCount = 18;
inline constexpr int ToolButtonSize = 48;

struct ToolButtonInfo {
    std::string_view objectName; // e.g. "TextBt"
    std::string_view hint;       // the tool tip, e.g. "Draw text"
    std::string_view icon;       // resource name of its picture
};
const ToolButtonInfo& toolButtonInfo(ToolButton button);

struct ToolPlacement {
    ToolButton button;
    int x, y; // in the panel, pixels
};

struct ToolPanelLayout {
    int width = 0, height = 0;
    std::vector<ToolPlacement> shown; // the buttons not listed are hidden
};
// Printer types 0 and 1: seven rows, no rounded box, ellipse, TrueType text or Windows printing;
// types 2 and 3: nine rows with every button.
ToolPanelLayout toolPanelLayout(int printerType);
// True for the printer types whose labels may hold rounded boxes, ellipses, TrueType text and the
// QR Code, Aztec and Data Matrix symbols.
bool fullToolSet(int printerType);

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};
struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// The smallest size of the main window: wide enough for the panel, the label image and 48 pixels, high
// enough for the panel, the window's frame, the status line and 12 pixels, and never below 500 x 420.
Size minimumWindowSize(Size panel, Size labelImage, int frameAndStatusHeight, bool panelShown);

// The dialog's top-left corner within the main window's client area: centred horizontally when the
// area is more than 23 pixels wider, else 24 pixels in; vertically a quarter of the spare height down,
// or 24 pixels when that is 23 or less.
Point placeDialog(Size client, Size dialog);
// The message box: centred horizontally over the main window, its top at a third of its height.
Point placeMessageBox(Size window, Size box);
// The terminal: centred horizontally over the main window, its top a third of the height difference down.
Point placeThirdOfSpare(Size window, Size box);

// The main window's caption with the label file's name and a mark when it changed since opened or saved.
std::string windowCaption(std::string_view fileName, bool modified);
inline constexpr std::string_view ProgramCaption = "VARNEK Etiqora (v 4.60)";

} // namespace etiqora::app
