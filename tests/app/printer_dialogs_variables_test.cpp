// The variable and counter windows driven as a user drives them: the editing rules of the definitions
// dialog, reading the definitions back from the virtual printer, a silent printer, and the values dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "app/gui_support.h"
#include "app/printer/printer_session.h"
#include "app/shell/tool_panel.h"
#include "app/variables/variable_rules.h"
#include "link/operations/storage_operations.h"
#include "printer_designer.h"
#include "text/code_pages.h"

using namespace etiqora;
using namespace etiqora::app;
using test::Designer;
using test::whenModal;

namespace {

QStringList listTexts(QWidget* dialog) {
    QStringList out;
    auto* list = dialog->findChild<QListWidget*>("VarCntList");
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

void click(QWidget* dialog, const char* button) {
    dialog->findChild<QPushButton*>(button)->click();
}

// Types `text` into the edit named `name` and leaves it (the focus-out a Tab or a click gives).
void typeAndLeave(QWidget* dialog, const char* name, const QString& text) {
    auto* edit = dialog->findChild<QLineEdit*>(name);
    edit->setText(text);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &leave);
}

} // namespace

TEST(PrinterDialogsVariables, SlotFieldRules) {
    struct Case {
        const char* what;
        bool counter;
        SlotTexts typed;
        int length, step;
        char fill;
    };
    // The slot starts with length 6 and step 3.
    const Case cases[] = {
        {"length 0 is kept out", false, {"0", "", "", "", ""}, 6, 0, ' '},
        {"length 64 is kept out", false, {"64", "*", "", "", ""}, 6, 0, '*'},
        {"length 63 is stored", false, {"63", "", "", "", ""}, 63, 0, ' '},
        {"not a number", false, {"x", "", "", "", ""}, 6, 0, ' '},
        {"variable step is always 0", false, {"6", "", "12", "", ""}, 6, 0, ' '},
        {"counter step 10000 is kept out", true, {"6", "", "10000", "", ""}, 6, 3, '0'},
        {"counter step -9999 is stored", true, {"6", "", "-9999", "", ""}, 6, -9999, '0'},
        {"counter fill given", true, {"6", " ", "1", "", ""}, 6, 1, ' '},
        {"fill without a code in the page", false, {"6", QString(QChar(0x4E00)), "", "", ""}, 6, 0, ' '},
    };
    for (const Case& c : cases) {
        VariableSlot slot;
        slot.defined = 1;
        slot.length = 6;
        slot.step = 3;
        storeSlotTexts(slot, c.typed, 2, c.counter, codepage::English437);
        EXPECT_EQ(slot.length, c.length) << c.what;
        EXPECT_EQ(slot.step, c.step) << c.what;
        EXPECT_EQ(slot.fill, static_cast<std::uint8_t>(c.fill)) << c.what;
        EXPECT_EQ(slot.justify, 2) << c.what;
    }

    // Prompt and value: cut to their fields, the value kept as typed and in the printer's code page.
    VariableSlot slot;
    const QString value = QString::fromUtf16(u"\u00e9t\u00e9") + QString(70, 'v');
    storeSlotTexts(slot, {"6", "", "", QString(40, 'p'), value}, 0, false, codepage::English437);
    EXPECT_EQ(slot.promptString(), std::string(26, 'p'));
    EXPECT_EQ(slot.valueTextString().size(), 63u);
    EXPECT_EQ(slot.valueString().substr(0, 3), "\x82t\x82");
    EXPECT_EQ(slot.valueString().size(), 63u);
}

TEST(PrinterDialogsVariables, NewTakesTheLowestFreeSlotAndKeepsItsValue) {
    VariableTable table;
    table.variables[1].setValue("old");
    for (int expected : {0, 1, 2}) EXPECT_EQ(defineLowestFreeSlot(table, false), expected);
    EXPECT_EQ(table.variables[1].promptString(), "Variable 1");
    EXPECT_EQ(table.variables[1].valueString(), "old");
    EXPECT_EQ(table.variables[1].length, 6);
    for (int i = 0; i < VariableTable::CounterCount; ++i) EXPECT_EQ(defineLowestFreeSlot(table, true), i);
    EXPECT_EQ(defineLowestFreeSlot(table, true), -1);
    EXPECT_EQ(table.counters[7].fill, '0');
    EXPECT_EQ(table.counters[7].promptString(), "Counter 7");
    EXPECT_EQ(definedSlotAt(table, false, 2), 2);
    EXPECT_EQ(definedSlotAt(table, false, 3), -1);
}

TEST(PrinterDialogsVariables, DefineDeleteAndCommitThroughTheUndoPlace) {
    Designer d;
    whenModal("VarCntDlg", [](QWidget* w) {
        auto* increment = w->findChild<QLineEdit*>("Increment");
        EXPECT_TRUE(w->findChild<QRadioButton*>("VarBt")->isChecked());
        EXPECT_TRUE(increment->isHidden());
        for (int i = 0; i < 3; ++i) click(w, "NewBt");
        EXPECT_EQ(listTexts(w), (QStringList{"Variable 0", "Variable 1", "Variable 2"}));
        w->findChild<QListWidget*>("VarCntList")->setCurrentRow(1);
        click(w, "DelBt");
        EXPECT_EQ(listTexts(w), (QStringList{"Variable 0", "Variable 2"}));
        EXPECT_EQ(w->findChild<QListWidget*>("VarCntList")->currentRow(), 0);
        click(w, "NewBt");
        EXPECT_EQ(listTexts(w), (QStringList{"Variable 0", "Variable 1", "Variable 2"}));
        EXPECT_EQ(w->findChild<QListWidget*>("VarCntList")->currentRow(), 1);
        typeAndLeave(w, "VarLen", "63");
        typeAndLeave(w, "Prompt", "Name");
        typeAndLeave(w, "VarValue", "Ann");
        EXPECT_EQ(w->findChild<QLineEdit*>("Prompt")->text(), "Name");

        w->findChild<QRadioButton*>("CounterBt")->click();
        EXPECT_FALSE(increment->isHidden());
        EXPECT_TRUE(listTexts(w).isEmpty());
        click(w, "NewBt");
        EXPECT_EQ(listTexts(w), (QStringList{"Counter 0"}));
        EXPECT_EQ(w->findChild<QLineEdit*>("FillChar")->text(), "0");
        typeAndLeave(w, "Increment", "-5");
        typeAndLeave(w, "FillChar", "");
        w->findChild<QRadioButton*>("VarBt")->click();
        EXPECT_TRUE(increment->isHidden());
        EXPECT_EQ(w->findChild<QLineEdit*>("VarLen")->text(), "6");
        click(w, "OkBt");
    });
    d.trigger("DefineVarsM");
    const VariableTable& table = d.document().variables;
    EXPECT_EQ(table.CountDefined(), 4);
    EXPECT_EQ(table.variables[1].length, 63);
    EXPECT_EQ(table.variables[1].promptString(), "Name");
    EXPECT_EQ(table.variables[1].valueString(), "Ann");
    EXPECT_EQ(table.counters[0].step, -5);
    EXPECT_EQ(table.counters[0].fill, '0');
    d.trigger("UndoM");
    EXPECT_EQ(d.document().variables.CountDefined(), 0);
}

TEST(PrinterDialogsVariables, EscapeDropsTheWorkingCopy) {
    Designer d;
    d.document().variables.variables[4].defined = 1;
    d.document().variables.counters[2].defined = 1;
    const VariableTable before = d.document().variables;
    whenModal("VarCntDlg", [](QWidget* w) {
        EXPECT_TRUE(w->findChild<QPushButton*>("CanBt")->isHidden()); // only Esc reaches it
        EXPECT_EQ(listTexts(w), (QStringList{"Variable 4"}));
        click(w, "DelAllBt");
        EXPECT_TRUE(listTexts(w).isEmpty());
        EXPECT_TRUE(w->findChild<QLineEdit*>("VarLen")->text().isEmpty());
        EXPECT_EQ(w->findChild<QComboBox*>("VarAlign")->currentIndex(), -1);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    d.window->toolPanel()->button(app::ToolButton::DefineVariables)->click();
    EXPECT_TRUE(d.document().variables == before);
}

TEST(PrinterDialogsVariables, DefinitionsReadBackFromThePrinter) {
    test::PrinterDesigner session;
    ASSERT_NE(session.printer.port(), 0) << "the virtual printer did not start";
    Designer& d = session.d;
    // The printer holds a form with a variable and a counter, and it is the loaded one.
    std::filesystem::path form = std::filesystem::path(d.dir.path().toStdString()) / "vars.ejf";
    std::ofstream(form, std::ios::binary) << "V00,12,L,\"Name\"\r\nC3,4,R0,-2,\"Count\"\r\n"
                                             "A10,10,0,3,1,1,N,V00\r\n";
    const link::PrinterContext& context = d.window->printer().context(d.window->settings());
    ASSERT_TRUE(link::SendFormFile(context, form, "VARS"));
    ASSERT_TRUE(context.link.OpenLink());
    context.link.SendCommand("\r\nFR\"VARS\"\r\n?\r\nAnn\r\n0010\n");

    d.document().variables.variables[7].defined = 1; // not on the printer
    for (bool accept : {false, true}) {
        whenModal("VarCntDlg", [accept](QWidget* w) {
            click(w, "FromPrBt");
            EXPECT_EQ(listTexts(w), (QStringList{"Variable 0"}));
            EXPECT_EQ(w->findChild<QLineEdit*>("VarLen")->text(), "12");
            EXPECT_EQ(w->findChild<QComboBox*>("VarAlign")->currentIndex(), 1);
            EXPECT_EQ(w->findChild<QLineEdit*>("Prompt")->text(), "Name");
            EXPECT_EQ(w->findChild<QLineEdit*>("VarValue")->text(), "Ann");
            w->findChild<QRadioButton*>("CounterBt")->click();
            EXPECT_EQ(listTexts(w), (QStringList{"Counter 3"}));
            EXPECT_EQ(w->findChild<QLineEdit*>("Increment")->text(), "-2");
            EXPECT_EQ(w->findChild<QLineEdit*>("VarValue")->text(), "0010");
            click(w, accept ? "OkBt" : "CanBt");
        });
        d.trigger("DefineVarsM");
        EXPECT_EQ(d.document().variables.variables[7].defined, accept ? 0 : 1);
        EXPECT_EQ(d.document().variables.counters[3].defined, accept ? 1 : 0);
    }
    EXPECT_EQ(d.document().variables.CountDefined(), 2);
    EXPECT_EQ(d.document().variables.counters[3].step, -2);
    EXPECT_TRUE(session.printer.stop());
}

// A silent printer, and a LAN printer that cannot be reached, leave the working copy and say so.
TEST(PrinterDialogsVariables, SilentOrMissingPrinterLeavesTheWorkingCopy) {
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "silent" : "missing");
        test::PrinterDesigner session(silent ? QStringList{"--fault", "silence"} : QStringList{});
        ASSERT_NE(session.printer.port(), 0) << "the virtual printer did not start";
        if (!silent) session.printer.stop();
        Designer& d = session.d;
        d.document().variables.variables[2].defined = 1;
        int repaints = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++repaints; });
        ticker.start(10);
        whenModal("VarCntDlg", [](QWidget* w) {
            click(w, "FromPrBt");
            EXPECT_EQ(listTexts(w), (QStringList{"Variable 2"}));
            click(w, "OkBt");
        });
        d.trigger("DefineVarsM");
        EXPECT_EQ(d.document().variables.CountDefined(), 1);
        app::TCommBox* box = d.window->printer().ui().box();
        // The window kept running its events while the query waited out its time-out.
        if (silent) EXPECT_GT(repaints, 20);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->inError());
        EXPECT_EQ(box->windowTitle(), "Error");
        EXPECT_EQ(box->text(), "No printer response");
        box->findChild<QPushButton*>("OkBt")->click();
        EXPECT_FALSE(box->isVisible());
    }
}

TEST(PrinterDialogsVariables, ValuesDialogStoresTypedValues) {
    Designer d;
    whenModal("MsgBoxDlg", [](QWidget* w) {
        EXPECT_EQ(w->findChild<QLabel*>("TextLb")->text(), "No variables or counters defined");
        click(w, "OkBt");
    });
    d.trigger("UpdateVarsM");

    VariableTable& table = d.document().variables;
    for (int slot : {3, 1}) {
        table.variables[static_cast<std::size_t>(slot)].defined = 1;
        table.variables[static_cast<std::size_t>(slot)].setPrompt("V" + std::to_string(slot));
    }
    table.counters[0].defined = 1;
    table.counters[0].setPrompt("Count");
    for (bool accept : {false, true}) {
        whenModal("NewVarDlg", [accept](QWidget* w) {
            auto* grid = w->findChild<QTableWidget*>("VarGrid");
            EXPECT_TRUE(w->findChild<QPushButton*>("PrintBt")->isHidden());
            ASSERT_EQ(grid->rowCount(), 3);
            EXPECT_EQ(grid->item(0, 0)->text(), "V1");
            EXPECT_EQ(grid->item(1, 0)->text(), "V3");
            EXPECT_EQ(grid->item(2, 0)->text(), "Count");
            EXPECT_EQ(grid->height(), 3 * 23 + 3);
            grid->item(0, 1)->setText(QString::fromUtf16(u"\u00e9"));
            grid->item(2, 1)->setText("12");
            click(w, accept ? "OkBt" : "CanBt");
        });
        d.window->toolPanel()->button(app::ToolButton::UpdateVariables)->click();
        EXPECT_EQ(table.variables[1].valueString(), accept ? "\x82" : "") << accept;
        EXPECT_EQ(table.counters[0].valueString(), accept ? "12" : "") << accept;
    }
    EXPECT_EQ(table.variables[1].valueTextString(), u"\u00e9");
    EXPECT_EQ(app::valuesGridHeight(12), 10 * 22 + 13);
}
