// The settings dialog and the terminal driven against the virtual printer: clock, switch settings,
// questions, a silent printer, what OK and Cancel keep, and the terminal's round trip in both modes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <memory>

#include "app/gui_support.h"
#include "app/printer/printer_session.h"
#include "app/printer/setup_lan.h"
#include "app/shell/tool_panel.h"
#include "link/operations/settings_commands.h"
#include "link_gui/modal_watch.h"
#include "printer_designer.h"

using namespace etiqora;
using test::child;
using test::Designer;
using test::PrinterDesigner;
using test::whenModal;

namespace {

void click(QWidget* w, const char* name) {
    child<QPushButton>(w, name)->click();
}

QString today() {
    return QDate::currentDate().toString("MM/dd/yy");
}

} // namespace

TEST(PrinterDialogsSettings, ClockSetAndReadBack) {
    PrinterDesigner p;
    ASSERT_NE(p.printer.port(), 0);
    whenModal("SettingsDlg", [](QWidget* w) {
        EXPECT_TRUE(child<QLineEdit>(w, "ClockData")->text().isEmpty());
        click(w, "SetClock");
        click(w, "GetClock");
        QString shown = child<QLineEdit>(w, "ClockData")->text();
        EXPECT_TRUE(shown.startsWith(" " + today())) << shown.toStdString();
        EXPECT_TRUE(child<QPushButton>(w, "GetClock")->isEnabled());
        click(w, "CanBt");
    });
    p.d.window->toolPanel()->button(app::ToolButton::Settings)->click();
    EXPECT_TRUE(p.printer.stop());
}

TEST(PrinterDialogsSettings, SwitchSettingsOfTheFourthType) {
    PrinterDesigner p;
    ASSERT_NE(p.printer.port(), 0);
    p.d.window->settings().PrinterType = 3;
    p.d.window->settings().Bauds = 2;
    whenModal("SettingsDlg", [](QWidget* w) {
        auto* group = child<QComboBox>(w, "PrBauds")->parentWidget();
        EXPECT_TRUE(group->isVisible());
        EXPECT_EQ(child<QComboBox>(w, "PrBauds")->currentIndex(), 3); // the item after the computer's 9600
        child<QComboBox>(w, "PrBauds")->setCurrentIndex(4);
        child<QCheckBox>(w, "DIP_Protocol")->setChecked(true);
        child<QCheckBox>(w, "DIP_BlackMark")->setChecked(true);
        click(w, "SetBt");
        child<QComboBox>(w, "PrBauds")->setCurrentIndex(0);
        child<QCheckBox>(w, "DIP_Protocol")->setChecked(false);
        child<QCheckBox>(w, "DIP_BlackMark")->setChecked(false);
        child<QCheckBox>(w, "DIP_LbMode")->setChecked(true);
        click(w, "GetBt");
        EXPECT_EQ(child<QComboBox>(w, "PrBauds")->currentIndex(), 4);
        EXPECT_TRUE(child<QCheckBox>(w, "DIP_Protocol")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(w, "DIP_BlackMark")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(w, "DIP_LbMode")->isChecked());
        // Another type hides the switches and the LAN box at once.
        child<QComboBox>(w, "PrTypeBox")->setCurrentIndex(2);
        EXPECT_FALSE(group->isVisible());
        EXPECT_FALSE(child<QCheckBox>(w, "UseLanBox")->isVisible());
        click(w, "CanBt");
    });
    p.d.trigger("SettingsM");
    EXPECT_EQ(p.d.window->settings().PrinterType, 3);
}

TEST(PrinterDialogsSettings, ResetAsksFirst) {
    PrinterDesigner p;
    ASSERT_NE(p.printer.port(), 0);
    QString question;
    whenModal("SettingsDlg", [&question](QWidget* w) {
        whenModal("MsgBoxDlg", [&question](QWidget* box) {
            question = box->windowTitle() + ": " + child<QLabel>(box, "TextLb")->text();
            click(box, "NoBt");
        });
        click(w, "ResetBt");
        click(w, "CanBt");
    });
    p.d.trigger("SettingsM");
    EXPECT_EQ(question, "Warning: All information in printer will be erased !");
}

TEST(PrinterDialogsSettings, SilentPrinterGivesNoResponse) {
    PrinterDesigner p({"--fault", "silence"});
    ASSERT_NE(p.printer.port(), 0);
    p.d.window->settings().PrinterType = 3;
    for (const char* button : {"GetClock", "GetBt"}) {
        whenModal("SettingsDlg", [button](QWidget* w) {
            click(w, button);
            EXPECT_EQ(child<QLineEdit>(w, "ClockData")->text(), "No response") << button;
            click(w, "CanBt");
        });
        p.d.trigger("SettingsM");
    }
}

// A LAN printer that cannot be reached shows nothing of its own at the link, so it is reported as not
// answering: in the clock field, and once after the calibration question.
TEST(PrinterDialogsSettings, UnreachableLanPrinterIsReportedAsNotAnswering) {
    PrinterDesigner p;
    ASSERT_NE(p.printer.port(), 0);
    p.printer.stop();
    QStringList boxes;
    whenModal("SettingsDlg", [&boxes](QWidget* w) {
        click(w, "GetClock");
        EXPECT_EQ(child<QLineEdit>(w, "ClockData")->text().toStdString(), "No response");
        EXPECT_TRUE(child<QPushButton>(w, "GetClock")->isEnabled());
        std::unique_ptr<test::ModalWatch> after; // any box after the question is recorded and closed
        test::ModalWatch question("MsgBoxDlg", [&boxes, &after](QWidget* box) {
            boxes << box->windowTitle();
            after = std::make_unique<test::ModalWatch>("MsgBoxDlg", [&boxes](QWidget* next) {
                boxes << next->windowTitle() + ": " + child<QLabel>(next, "TextLb")->text();
                click(next, "OkBt");
            });
            click(box, "YesBt");
        });
        click(w, "CalibrationBt");
        QTest::qWait(100);
        EXPECT_TRUE(question.seen);
        EXPECT_TRUE(child<QPushButton>(w, "CalibrationBt")->isEnabled());
        click(w, "CanBt");
    });
    p.d.trigger("SettingsM");
    EXPECT_EQ(boxes.join(" | ").toStdString(), "Label sensor sensitivity calibration | Error: No printer response");
}

namespace {

// The clock of the virtual printer on `port` as the clock field shows it, asked over a link of its own.
std::string clockOf(quint16 port) {
    link::PrinterLink own;
    own.setTimeouts(link::testing::testTimeouts());
    link::LinkSettings settings;
    settings.useLan = true;
    settings.tcpAddress = "127.0.0.1";
    settings.tcpPort = port;
    own.setSettings(settings);
    link::testing::RecordingUi ui;
    MessageTable messages;
    return link::GetClock({own, ui, messages});
}

} // namespace

// The link is open to printer A when the dialog is pointed at printer B: its commands reach B, not A,
// before OK.
TEST(PrinterDialogsSettings, CommandsGoToThePrinterTheDialogShowsWhileTheLinkIsOpenToAnother) {
    for (bool serial : {false, true}) {
        SCOPED_TRACE(serial ? "serial port" : "LAN port");
        const QStringList arguments = serial ? QStringList{"--pty"} : QStringList{};
        link::testing::VirtualPrinter a(arguments), b(arguments);
        ASSERT_NE(a.port(), 0);
        ASSERT_NE(b.port(), 0);
        Designer d;
        test::pointAtPrinter(*d.window, a.port());
        if (serial) {
            Settings& s = d.window->settings();
            s.UseLAN = 0;
            s.Port = 0;
            s.Protocol = 2; // a pseudo-terminal has no handshake lines
            d.window->printer().setPortLister([&] { return QStringList{a.ptyPath(), b.ptyPath()}; });
        }
        const quint16 portOfB = b.port();
        whenModal("SettingsDlg", [&](QWidget* w) {
            click(w, "GetClock"); // opens the link to A
            EXPECT_EQ(child<QLineEdit>(w, "ClockData")->text(), " ");
            if (serial) {
                child<QComboBox>(w, "PortNumber")->setCurrentIndex(1);
            } else {
                whenModal("SetupLAN", [portOfB](QWidget* lan) {
                    child<QLineEdit>(lan, "PortEd")->setText(QString::number(portOfB));
                    click(lan, "OkBt");
                });
                click(w, "LAN_Bt");
            }
            click(w, "SetClock");
            click(w, "CanBt");
        });
        d.trigger("SettingsM");
        EXPECT_EQ(clockOf(a.port()), " ");
        EXPECT_EQ(clockOf(b.port()).substr(0, 9), " " + today().toStdString());
    }
}

TEST(PrinterDialogsSettings, OkKeepsTheChoicesAndCancelDropsThem) {
    Designer d;
    d.window->settings().TCP_Address = "10.0.0.1";
    for (bool accept : {false, true}) {
        whenModal("SettingsDlg", [accept](QWidget* w) {
            child<QComboBox>(w, "PrTypeBox")->setCurrentIndex(1);
            child<QComboBox>(w, "Bauds")->setCurrentIndex(6);
            child<QComboBox>(w, "Protocol")->setCurrentIndex(2);
            child<QComboBox>(w, "TPrintMode")->setCurrentIndex(1);
            whenModal("SetupLAN", [](QWidget* lan) {
                child<QLineEdit>(lan, "AddressEd")->setText("127.0.0.1");
                child<QLineEdit>(lan, "PortEd")->setText("70000"); // not a port: the dialog stays
                click(lan, "OkBt");
                EXPECT_TRUE(lan->isVisible());
                child<QLineEdit>(lan, "PortEd")->setText("9101");
                click(lan, "OkBt");
            });
            click(w, "LAN_Bt");
            click(w, accept ? "OkBt" : "CanBt");
        });
        d.trigger("SettingsM");
        const Settings& s = d.window->settings();
        // The LAN dialog's OK holds either way.
        EXPECT_EQ(s.TCP_Address, "127.0.0.1");
        EXPECT_EQ(s.TCP_Port, 9101);
        EXPECT_EQ(s.PrinterType, accept ? 1 : 2) << accept;
        EXPECT_EQ(s.Bauds, accept ? 6 : 2) << accept;
        EXPECT_EQ(s.Protocol, accept ? 2 : 0) << accept;
        EXPECT_EQ(s.DirectGraphics, accept ? 1 : 0) << accept;
    }
    EXPECT_FALSE(d.window->action("EllipseM")->isVisible());
    EXPECT_TRUE(d.window->toolPanel()->button(app::ToolButton::Ellipse)->isHidden());
}

// The address field is masked to four groups of up to three digits; OK keeps the digits and dots as
// typed and checks nothing more.
TEST(PrinterDialogsSettings, LanAddressIsMaskedAndKeptAsTyped) {
    test::application();
    const std::pair<const char*, const char*> cases[] = {
        {"192.168.1.10", "192.168.1.10"},
        {"10.0.0.1", "10.0.0.1"},
        {"999.999.999.999", "999.999.999.999"},
        {"1a2.3", "12.3.."},
        {"127001", "127.001.."},
    };
    for (const auto& [typed, kept] : cases) {
        app::TSetupLAN lan("172.16.0.9", 9100, nullptr);
        lan.show();
        auto* address = child<QLineEdit>(&lan, "AddressEd");
        EXPECT_FALSE(address->inputMask().isEmpty());
        address->clear();
        address->setFocus();
        QTest::keyClicks(address, typed);
        click(&lan, "OkBt");
        EXPECT_EQ(lan.result(), QDialog::Accepted) << typed;
        EXPECT_EQ(lan.address(), kept) << typed;
        EXPECT_EQ(lan.port(), 9100);
    }
}

// The serial port list is read again each time it drops down; the chosen port stays chosen while the
// system still lists it.
TEST(PrinterDialogsSettings, PortListIsReadAgainAtEveryDropDown) {
    Designer d;
    QStringList present{"COM1", "COM3"};
    d.window->printer().setPortLister([&present] { return present; });
    d.window->settings().Port = 1;
    whenModal("SettingsDlg", [&present](QWidget* w) {
        auto* ports = child<QComboBox>(w, "PortNumber");
        auto items = [ports] {
            QStringList out;
            for (int i = 0; i < ports->count(); ++i) out << ports->itemText(i);
            return out;
        };
        EXPECT_EQ(items(), present);
        EXPECT_EQ(ports->currentText(), "COM3");
        const std::pair<QStringList, const char*> dropDowns[] = {
            {{"COM1", "COM2", "COM3", "COM7"}, "COM3"}, // a port plugged in before the chosen one
            {{"COM2", "COM7"}, "COM2"},                 // the chosen port gone: the first one
        };
        for (const auto& [listed, chosen] : dropDowns) {
            present = listed;
            ports->showPopup();
            ports->hidePopup();
            EXPECT_EQ(items(), listed);
            EXPECT_EQ(ports->currentText(), chosen);
        }
        ports->setCurrentIndex(1);
        click(w, "OkBt");
    });
    d.trigger("SettingsM");
    EXPECT_EQ(d.window->settings().Port, 1);
}

// UseLAN follows UseLanBox whether or not the box shows: checked from UseLAN on opening, cleared when a
// printer type without LAN is chosen.
TEST(PrinterDialogsSettings, UseLanIsTakenFromItsBox) {
    struct Case {
        int type, useLan;
        int chooseType; // -1: left as it is
        int check;      // -1: the box left as it is
        bool shownChecked;
        int kept;
    };
    const Case cases[] = {
        {2, 1, -1, -1, true, 1}, {3, 1, 2, -1, true, 0}, {3, 0, -1, 1, false, 1},
        {3, 1, -1, 0, true, 0},  {0, 0, -1, -1, false, 0},
    };
    for (const Case& c : cases) {
        Designer d;
        d.window->settings().PrinterType = c.type;
        d.window->settings().UseLAN = c.useLan;
        whenModal("SettingsDlg", [&c](QWidget* w) {
            auto* box = child<QCheckBox>(w, "UseLanBox");
            EXPECT_EQ(box->isChecked(), c.shownChecked) << c.type << c.useLan;
            if (c.chooseType >= 0) child<QComboBox>(w, "PrTypeBox")->setCurrentIndex(c.chooseType);
            if (c.check >= 0) box->setChecked(c.check == 1);
            click(w, "OkBt");
        });
        d.trigger("SettingsM");
        EXPECT_EQ(d.window->settings().UseLAN, c.kept) << c.type << c.useLan << c.chooseType << c.check;
    }
}

// OK scrolls the label to its top left corner and, when the East Asian language changed, starts the
// character viewer's East Asian page at that language's first lead byte, in the form last entered.
TEST(PrinterDialogsSettings, OkScrollsHomeAndRestartsTheLeadByte) {
    struct Case {
        const char* entered;
        int chosen;
        const char* shown;
    };
    const Case cases[] = {{"90h", 3, "81h"}, {"144", 4, "161"}, {"90h", 2, "A1h"}, {"90h", 1, "90h"}};
    for (const Case& c : cases) {
        Designer d;
        d.window->settings().EastAsianFont = 1;
        d.window->loadFonts();
        d.document().setup.Width = 3000;
        d.document().setup.Length = 3000;
        d.window->replaceDocument({});
        auto* frame = d.window->findChild<QScrollArea*>("Fr");
        ASSERT_GT(frame->verticalScrollBar()->maximum(), 0);
        ASSERT_GT(frame->horizontalScrollBar()->maximum(), 0);
        frame->verticalScrollBar()->setValue(frame->verticalScrollBar()->maximum());
        frame->horizontalScrollBar()->setValue(frame->horizontalScrollBar()->maximum());

        auto leadByte = [&d](const char* enter) {
            QString shown;
            whenModal("CharsDlg", [&shown, enter](QWidget* w) {
                if (enter) {
                    child<QLineEdit>(w, "HB")->setText(enter);
                    click(w, "OkBt");
                }
                shown = child<QLineEdit>(w, "HB")->text();
                QTest::keyClick(w, Qt::Key_Escape);
            });
            d.trigger("CharSetsM");
            return shown;
        };
        EXPECT_EQ(leadByte(c.entered), c.entered);
        whenModal("SettingsDlg", [&c](QWidget* w) {
            child<QComboBox>(w, "AsianSelBox")->setCurrentIndex(c.chosen);
            click(w, "OkBt");
        });
        d.trigger("SettingsM");
        EXPECT_EQ(frame->verticalScrollBar()->value(), 0);
        EXPECT_EQ(frame->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(d.window->settings().EastAsianFont, c.chosen);
        EXPECT_EQ(leadByte(nullptr), c.shown) << c.entered << " " << c.chosen;
    }
}

TEST(PrinterDialogsTerminal, RoundTripAsTextAndHex) {
    PrinterDesigner p;
    ASSERT_NE(p.printer.port(), 0);
    whenModal("TerminalDlg", [](QWidget* w) {
        auto* input = child<QComboBox>(w, "InputBox");
        auto* display = child<QTextEdit>(w, "TrmField");
        EXPECT_EQ(child<QPushButton>(w, "ModeBt")->toolTip(), "F2: HEX");
        for (const char* line : {"TS03,03,31,09,05,07", "TI", "TI"}) {
            input->setCurrentText(line);
            QTest::keyClick(input->lineEdit(), Qt::Key_Return);
        }
        // One history entry per different line, sorted.
        ASSERT_EQ(input->count(), 2);
        EXPECT_EQ(input->itemText(0), "TI");
        EXPECT_TRUE(input->currentText().isEmpty());
        auto twoReplies = [&] { return display->toPlainText().count("03/03/31 09:05") == 2; };
        EXPECT_TRUE(QTest::qWaitFor(twoReplies, 5000))
            << display->toPlainText().toStdString();
        EXPECT_TRUE(display->toPlainText().startsWith("TS03,03,31,09,05,07\nTI\nTI\n"));

        QTest::keyClick(w, Qt::Key_F2);
        EXPECT_EQ(child<QPushButton>(w, "ModeBt")->toolTip(), "F2: ASCII");
        click(w, "Clear");
        EXPECT_TRUE(display->toPlainText().isEmpty());
        input->setCurrentText("TI");
        click(w, "SendBt");
        // The reply's line end as bytes, a line break after 0A.
        EXPECT_TRUE(QTest::qWaitFor([&] { return display->toPlainText().contains("0D 0A \n"); }, 5000))
            << display->toPlainText().toStdString();
        QTest::keyClick(w, Qt::Key_F2);

        // The display's context menu copies the selection, or all of it when nothing is selected.
        auto* menu = child<QMenu>(w, "TrmMenu");
        emit display->customContextMenuRequested(QPoint(10, 10));
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
        QAction* copy = menu->findChild<QAction*>("CopyM");
        ASSERT_NE(copy, nullptr);
        QTextCursor cursor = display->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        display->setTextCursor(cursor);
        copy->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), "TI");
        cursor.clearSelection();
        display->setTextCursor(cursor);
        copy->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), display->toPlainText());
        w->close();
    });
    p.d.trigger("TerminalM");
    EXPECT_TRUE(p.printer.stop());
}
