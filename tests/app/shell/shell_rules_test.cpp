// The tool panel's layout by printer type, the window's smallest size, dialog placement and caption.
#include <gtest/gtest.h>

#include <set>

#include "app/shell/shell_rules.h"

using namespace etiqora::app;

namespace {

std::string at(const ToolPanelLayout& l, int x, int y) {
    for (const ToolPlacement& p : l.shown)
        if (p.x == x && p.y == y) return std::string(toolButtonInfo(p.button).hint);
    return "";
}

} // namespace

TEST(ToolPanelLayout, SmallPrinterTypesShowSevenRowsWithoutTheFullSetButtons) {
    for (int type : {0, 1}) {
        ToolPanelLayout l = toolPanelLayout(type);
        EXPECT_EQ(l.width, 96);
        EXPECT_EQ(l.height, 336);
        EXPECT_EQ(l.shown.size(), 14u);
        EXPECT_EQ(at(l, 0, 0), "Draw text");
        EXPECT_EQ(at(l, 0, 192), "Draw diagonal line");
        EXPECT_EQ(at(l, 0, 288), "Draw box");
        EXPECT_EQ(at(l, 48, 240), "Define variables and counters");
        std::set<std::string> shown;
        for (const ToolPlacement& p : l.shown) shown.insert(std::string(toolButtonInfo(p.button).hint));
        for (const char* hidden : {"Draw rounded box", "Draw ellipse", "Draw TrueType text", "Print using Windows driver"})
            EXPECT_EQ(shown.count(hidden), 0u) << hidden;
    }
}

TEST(ToolPanelLayout, FullPrinterTypesShowAllEighteenInNineRows) {
    ToolPanelLayout l = toolPanelLayout(3);
    EXPECT_EQ(l.height, 432);
    EXPECT_EQ(l.shown.size(), 18u);
    struct Cell {
        int x, y;
        const char* hint;
    } cells[] = {{0, 48, "Draw TrueType text"}, {0, 192, "Draw picture"}, {48, 240, "Print using Windows driver"},
                 {0, 384, "Draw rounded box"},  {48, 384, "Draw ellipse"}, {48, 336, "Update variables and counters"}};
    for (const Cell& c : cells) EXPECT_EQ(at(l, c.x, c.y), c.hint);
}

TEST(ShellRules, WindowSizeDialogPlacesAndCaption) {
    EXPECT_EQ(minimumWindowSize({96, 432}, {768, 400}, 60, true), (Size{912, 504}));
    EXPECT_EQ(minimumWindowSize({96, 432}, {200, 100}, 60, false), (Size{500, 420}));
    EXPECT_EQ(placeDialog({800, 600}, {400, 200}), (Point{200, 100}));
    EXPECT_EQ(placeDialog({420, 220}, {400, 200}), (Point{24, 24}));
    EXPECT_EQ(placeMessageBox({900, 600}, {300, 100}), (Point{300, 200}));
    EXPECT_EQ(placeThirdOfSpare({900, 600}, {300, 120}), (Point{300, 160}));
    EXPECT_EQ(windowCaption("", false), "VARNEK Etiqora (v 4.60)");
    EXPECT_EQ(windowCaption("shelf.vlb", true), "VARNEK Etiqora (v 4.60) - shelf.vlb *");
}
