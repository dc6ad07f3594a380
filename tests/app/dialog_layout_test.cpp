// Where the dialogs stand and how they are sized: the settings dialog's width with and without the
// switch settings, the values dialog's grid and buttons, the object list and the terminal over the main
// window, and the cancel buttons that only Esc reaches.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "app/gui_support.h"
#include "app/variables/new_var_dlg.h"
#include "printer_designer.h"

using namespace etiqora;
using test::child;
using test::Designer;
using test::whenModal;

namespace {

// Whether the OK button stands in the middle of the client width (one pixel either way for rounding).
bool okCentred(QWidget* dialog) {
    const QRect ok = child<QPushButton>(dialog, "OkBt")->geometry();
    return std::abs(2 * ok.x() + ok.width() - dialog->width()) <= 2;
}

} // namespace

// With the switch settings the client ends 8 pixels right of them; without, 2 pixels left of where they
// stood. OK stays centred; Cancel is not shown, Esc closes without storing.
TEST(DialogLayout, SettingsWidthFollowsTheSwitchSettings) {
    Designer d;
    d.window->settings().PrinterType = 3;
    whenModal("SettingsDlg", [](QWidget* w) {
        QWidget* group = child<QComboBox>(w, "PrBauds")->parentWidget();
        ASSERT_TRUE(group->isVisible());
        EXPECT_EQ(w->width(), group->geometry().right() + 1 + 8);
        EXPECT_TRUE(okCentred(w));
        const int left = group->x();
        child<QComboBox>(w, "PrTypeBox")->setCurrentIndex(2);
        EXPECT_FALSE(group->isVisible());
        EXPECT_EQ(w->width(), left - 2);
        EXPECT_TRUE(okCentred(w));
        EXPECT_TRUE(child<QPushButton>(w, "CanBt")->isHidden());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    d.trigger("SettingsM");
    EXPECT_EQ(d.window->settings().PrinterType, 3);
}

// The grid is as high as its rows (ten at most), the client 64 pixels higher; the buttons stand 44
// pixels above the bottom, OK at 200 alone and at 136 beside Print; the columns fill the grid.
TEST(DialogLayout, ValuesDialogGridAndButtons) {
    test::application();
    struct Case {
        app::ValuesDialogMode mode;
        int entries;
        int gridHeight, okLeft;
        bool print;
    };
    const Case cases[] = {
        {app::ValuesDialogMode::UpdateOnly, 3, 3 * 23 + 3, 200, false},
        {app::ValuesDialogMode::LabelJob, 3, 3 * 23 + 3, 136, true},
        {app::ValuesDialogMode::StoredForm, 12, 10 * 22 + 13, 136, true},
        {app::ValuesDialogMode::WindowsDriver, 1, 23 + 3, 136, true},
    };
    for (const Case& c : cases) {
        VariableTable table;
        for (int i = 0; i < c.entries; ++i) {
            VariableSlot& slot = i < 8 ? table.variables[static_cast<std::size_t>(i)]
                                       : table.counters[static_cast<std::size_t>(i - 8)];
            slot.defined = 1;
            slot.setPrompt("P" + std::to_string(i));
        }
        const VariableTable before = table;
        app::TNewVarDlg::Conversions conversions{
            [](const QString& text, bool) { return text.toStdString(); },
            [](const std::string& prompt) { return QString::fromStdString(prompt); }};
        app::TNewVarDlg dialog(table, c.mode, conversions, {}, nullptr);
        dialog.show();
        auto* grid = child<QTableWidget>(&dialog, "VarGrid");
        auto* ok = child<QPushButton>(&dialog, "OkBt");
        auto* print = child<QPushButton>(&dialog, "PrintBt");
        EXPECT_EQ(grid->height(), c.gridHeight) << c.entries;
        EXPECT_EQ(dialog.height(), c.gridHeight + 64) << c.entries;
        EXPECT_EQ(ok->y(), dialog.height() - 44);
        EXPECT_EQ(ok->x(), c.okLeft) << c.entries;
        EXPECT_EQ(print->isVisible(), c.print);
        if (c.print) {
            EXPECT_EQ(print->y(), ok->y());
            EXPECT_GT(print->x(), ok->geometry().right());
            EXPECT_LE(print->geometry().right(), dialog.width());
        }
        EXPECT_EQ(grid->columnWidth(0), 180);
        EXPECT_EQ(grid->columnWidth(0) + grid->columnWidth(1), grid->viewport()->width());
        EXPECT_TRUE(child<QPushButton>(&dialog, "CanBt")->isHidden());
        grid->item(0, 1)->setText("typed");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(table.variables[0].valueTextString(), before.variables[0].valueTextString());
    }
}

// The object list is centred horizontally over the main window with its top a third of the way down.
TEST(DialogLayout, ObjectListStandsAThirdDownTheMainWindow) {
    test::PrinterDesigner session;
    ASSERT_NE(session.printer.port(), 0) << "the virtual printer did not start";
    Designer& d = session.d;
    QRect placed;
    whenModal("FontFromDlg", [&placed](QWidget* from) {
        whenModal("ObjListDlg", [&placed](QWidget* list) {
            placed = QRect(list->pos(), list->size()); // the window's position with its frame
            QTest::keyClick(list, Qt::Key_Escape);
        });
        child<QPushButton>(from, "PrinterBt")->click();
        static_cast<QDialog*>(from)->reject();
    });
    d.trigger("AddFontM");
    ASSERT_FALSE(placed.isNull());
    const QRect main = d.window->geometry();
    EXPECT_EQ(placed.x(), main.x() + (main.width() - placed.width()) / 2);
    EXPECT_EQ(placed.y(), main.y() + main.height() / 3);
    EXPECT_TRUE(session.printer.stop());
}

// The terminal is centred horizontally over the main window, its top a third of the height the main
// window has to spare below it.
TEST(DialogLayout, TerminalStandsAThirdOfTheSpareHeightDown) {
    test::PrinterDesigner session;
    ASSERT_NE(session.printer.port(), 0) << "the virtual printer did not start";
    Designer& d = session.d;
    d.window->resize(1100, 900);
    QRect placed;
    whenModal("TerminalDlg", [&placed](QWidget* terminal) {
        placed = QRect(terminal->pos(), terminal->size());
        terminal->close();
    });
    d.trigger("TerminalM");
    ASSERT_FALSE(placed.isNull());
    const QRect main = d.window->geometry();
    ASSERT_GT(main.height(), placed.height());
    EXPECT_EQ(placed.x(), main.x() + (main.width() - placed.width()) / 2);
    EXPECT_EQ(placed.y(), main.y() + (main.height() - placed.height()) / 3);
    EXPECT_TRUE(session.printer.stop());
}
