// The designer's printer file dialogs against the virtual printer: storing the label as a form through
// Files and Forms, the printer tree that lists it and opens it back into the editor, graphics and fonts
// stored from files and extracted byte for byte, deleting after the question, the form selection of the
// Print dialog, and a printer that stays silent.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "app/gui_support.h"
#include "app/printer_designer.h"
#include "app/gui_test_support.h"
#include "app/figures/figure_dialogs.h"
#include "app/printer/comm_box.h"
#include "app/printer/printer_session.h"
#include "app/printer/printer_tree_dlg.h"
#include "app/printer/store_as_dlg.h"
#include "app/shell/tool_panel.h"
#include "document/list_operations.h"
#include "link/operations/label_transfer.h"
#include "link/operations/printer_queries.h"
#include "link/operations/storage_operations.h"
#include "link/printed_labels.h"
#include "link/virtual_printer.h"
#include "printer/form_file.h"
#include "render/pictures/picture_readers.h"
#include "link_gui/modal_watch.h"
#include "support/counter_label.h"

namespace etiqora {
namespace {

using link::testing::readFile;
using link::testing::VirtualPrinter;

QDialog* asDialog(QWidget* w) { return static_cast<QDialog*>(w); }

void click(QWidget* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

bool enabled(QWidget* dialog, const char* button) { return dialog->findChild<QPushButton*>(button)->isEnabled(); }

QStringList listedNames(QWidget* storeDialog) {
    QStringList names;
    auto* list = storeDialog->findChild<QListWidget*>("NameList");
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

// Types the name into the store dialog's entry and presses its button.
void typeAndPress(QWidget* storeDialog, const char* name) {
    auto* entry = storeDialog->findChild<QLineEdit*>("NameEd");
    entry->clear();
    QTest::keyClicks(entry, name);
    click(storeDialog, "StoreBt");
}

// The names under a kind node of the printer tree (0 forms, 1 pictures, 2 fonts).
QStringList treeNames(QWidget* treeDialog, int kind) {
    QTreeWidgetItem* node = treeDialog->findChild<QTreeWidget*>("PrinterTree")->topLevelItem(0)->child(kind);
    QStringList names;
    for (int i = 0; i < node->childCount(); ++i) names << node->child(i)->text(0);
    return names;
}

// Makes the stored object current and selected in the tree, as a click does.
void selectInTree(QWidget* treeDialog, int kind, const QStringList& names) {
    auto* tree = treeDialog->findChild<QTreeWidget*>("PrinterTree");
    QTreeWidgetItem* node = tree->topLevelItem(0)->child(kind);
    tree->clearSelection();
    for (int i = 0; i < node->childCount(); ++i)
        if (names.contains(node->child(i)->text(0))) {
            tree->setCurrentItem(node->child(i), 0, QItemSelectionModel::Select);
        }
}

// The next file dialog named `name` takes `path` and is accepted.
void answerFileDialog(const char* name, const QString& path) {
    test::whenModal(name, [path](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept reads the chosen name
    });
}

class PrinterFiles : public ::testing::Test {
protected:
    void start(QStringList arguments = {}) {
        printer = std::make_unique<VirtualPrinter>(QStringList{"--out", out.path()} + arguments);
        ASSERT_NE(printer->port(), 0) << "the virtual printer did not start";
        test::pointAtPrinter(*d.window, printer->port());
        Settings& settings = d.window->settings();
        settings.PrinterType = 3; // the virtual printer is a QM-300X
        settings.WorkDirectory = out.path().toStdString();
    }
    const link::PrinterContext& context() { return d.window->printer().context(d.window->settings()); }
    app::TCommBox* commBox() const { return d.window->findChild<app::TCommBox*>("CommBox"); }
    void store(const LabelDocument& label, const char* name) {
        ASSERT_TRUE(link::SendFormStream(context(), label, CommandSettings{}, name));
    }
    // A monochrome BMP file and a printer font file to store.
    QString pictureFile() const {
        QImage image(40, 20, QImage::Format_Mono);
        image.fill(1);
        for (int x = 0; x < 40; ++x) image.setPixel(x, x / 2, 0);
        const QString path = out.filePath("logo.bmp");
        image.save(path, "BMP");
        return path;
    }
    QString fontFile() const {
        const std::vector<std::uint8_t> data = test::printerFontData(3);
        const QString path = out.filePath("font.vft");
        std::ofstream(path.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return path;
    }
    // Stores a file through its menu entry, its file dialog and the store dialog.
    void storeFile(const char* entry, const char* fileDialog, const QString& path, const char* name) {
        answerFileDialog(fileDialog, path);
        QStringList listed;
        bool seen = false;
        test::whenModal("StoreAsDlg", [&](QWidget* dialog) {
            seen = true;
            typeAndPress(dialog, name);
            listed = listedNames(dialog);
            asDialog(dialog)->reject();
        });
        d.trigger(entry);
        EXPECT_TRUE(seen) << entry;
        EXPECT_TRUE(listed.contains(QString(name).toUpper())) << entry;
    }

    test::Designer d;
    QTemporaryDir out;
    std::unique_ptr<VirtualPrinter> printer;
};

TEST_F(PrinterFiles, StoredLabelIsInTheTreeAndOpensBackClosingTreeAndPanel) {
    start();
    const LabelDocument label = test::counterLabel();
    d.document() = label;
    d.window->renderLabel();
    bool panelSeen = false, storeSeen = false, treeSeen = false;
    QString storeCaption, invalid;
    QStringList listed, inTree;
    bool editEnabled = false;
    test::whenModal("FilesDlg", [&](QWidget* panel) {
        panelSeen = true;
        test::saveScreenshot(*panel, "files_dialog.png");
        test::whenModal("StoreAsDlg", [&](QWidget* dialog) {
            storeSeen = true;
            storeCaption = dialog->windowTitle();
            auto box = test::answerNextMessageBox();
            typeAndPress(dialog, "label 1"); // refused at the blank, upper-cased
            invalid = box->text;
            typeAndPress(dialog, "shelf");
            EXPECT_TRUE(dialog->isVisible()); // open for the next store, with the names received again
            listed = listedNames(dialog);
            test::saveScreenshot(*dialog, "store_as_dialog.png");
            asDialog(dialog)->reject();
        });
        click(panel, "StoreLabelBt");
        test::whenModal("PrinterTreeDlg", [&](QWidget* tree) {
            treeSeen = true;
            inTree = treeNames(tree, 0);
            selectInTree(tree, 0, {"SHELF"});
            editEnabled = enabled(tree, "EditBt");
            test::saveScreenshot(*tree, "printer_tree_dialog.png");
            d.document() = LabelDocument{}; // the editor shows something else before the form comes back
            click(tree, "EditBt");
        });
        click(panel, "InPrinterBt");
    });
    d.window->toolPanel()->button(app::ToolButton::Files)->click();
    ASSERT_TRUE(panelSeen);
    EXPECT_TRUE(storeSeen);
    EXPECT_EQ(storeCaption, "Store Current Label");
    EXPECT_EQ(invalid, "Invalid name LABEL 1");
    EXPECT_TRUE(listed.contains("SHELF"));
    EXPECT_FALSE(listed.contains("LABEL 1"));
    ASSERT_TRUE(treeSeen);
    EXPECT_TRUE(inTree.contains("SHELF"));
    EXPECT_TRUE(editEnabled);
    // Opening the form closed the tree and the panel and put the stored label into the editor.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(d.document().figures.CountFigures(), label.figures.CountFigures());
    EXPECT_EQ(d.window->statusField(2), "Label: SHELF");
    test::saveScreenshot(*d.window, "form_opened.png");
}

// A changed label whose save is cancelled stays in the editor, and the windows that were about to
// replace it stay open: the printer tree at Edit, and the status line's name after New Label.
TEST_F(PrinterFiles, CancelledSaveOfAChangedLabelKeepsItWithTreeAndName) {
    start();
    const LabelDocument label = test::counterLabel();
    store(label, "SHELF");
    store(label, "OTHER");
    ASSERT_TRUE(d.window->openPrinterForm("SHELF"));
    SelectAll(d.document());
    d.trigger("NudgeLeftM"); // one change
    ASSERT_TRUE(d.window->windowTitle().endsWith(" *"));
    const int figures = d.document().figures.CountFigures();
    // Yes to the save question, then Cancel in the save dialog.
    auto cancelSave = [] {
        test::whenModal("MsgBoxDlg", [](QWidget* box) {
            test::whenModal("SaveLabelDlg", [](QWidget* save) { asDialog(save)->reject(); });
            click(box, "YesBt");
        });
    };
    bool treeSeen = false, treeOpenAfterEdit = false, panelOpenAfterTree = false;
    test::whenModal("FilesDlg", [&](QWidget* panel) {
        test::whenModal("PrinterTreeDlg", [&](QWidget* tree) {
            treeSeen = true;
            selectInTree(tree, 0, {"OTHER"});
            cancelSave();
            click(tree, "EditBt");
            treeOpenAfterEdit = tree->isVisible();
            asDialog(tree)->reject();
        });
        click(panel, "InPrinterBt");
        panelOpenAfterTree = panel->isVisible();
        cancelSave();
        click(panel, "NewLabelBt");
    });
    d.window->toolPanel()->button(app::ToolButton::Files)->click();
    ASSERT_TRUE(treeSeen);
    EXPECT_TRUE(treeOpenAfterEdit);
    EXPECT_TRUE(panelOpenAfterTree);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(d.document().figures.CountFigures(), figures);
    EXPECT_TRUE(d.window->windowTitle().endsWith(" *"));
    EXPECT_EQ(d.window->statusField(2), "Label: SHELF");
}

TEST_F(PrinterFiles, GraphicAndFontStoredFromFilesAreExtractedByteForByte) {
    start();
    const QString picture = pictureFile(), font = fontFile();
    storeFile("StoreGraphicsM", "OpenPictureDlg", picture, "logo");
    storeFile("StoreFontM", "FontFileDlg", font, "q"); // the font entry takes one letter: Q
    const GraphicLoad load = loadGraphicFile(picture.toStdString());
    ASSERT_TRUE(load.ok());
    const std::string fontBytes = readFile(font.toStdString());
    struct Case {
        int kind;
        const char* name;
        const char* target;
        std::string stored;
    };
    const Case cases[] = {
        {1, "LOGO", "logo-out.pcx", std::string(load.pcx.begin(), load.pcx.end())},
        {2, "Q", "q-out.vft",
         fontBytes.substr(fontDataStart(std::span(reinterpret_cast<const std::uint8_t*>(fontBytes.data()),
                                                  fontBytes.size())))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = out.filePath(c.target);
        bool seen = false;
        std::shared_ptr<test::MessageBoxWatch> report;
        test::whenModal("PrinterTreeDlg", [&](QWidget* tree) {
            seen = true;
            selectInTree(tree, c.kind, {c.name});
            EXPECT_TRUE(enabled(tree, "SaveBt"));
            EXPECT_FALSE(enabled(tree, "EditBt"));
            answerFileDialog("SaveExtractedDlg", target);
            report = test::answerNextMessageBox();
            click(tree, "SaveBt");
            asDialog(tree)->reject();
        });
        d.trigger("FilesInPrinterM");
        ASSERT_TRUE(seen);
        EXPECT_TRUE(report->seen);
        EXPECT_EQ(report->title, QString("\"%1\" successfully extracted").arg(c.name));
        EXPECT_EQ(readFile(target.toStdString()), c.stored);
    }
}

TEST_F(PrinterFiles, DeleteAsksFirstAndOnlyYesDeletes) {
    start();
    store(test::counterLabel(), "KEEP");
    store(test::counterLabel(), "GONE1");
    store(test::counterLabel(), "GONE2");
    struct Case {
        const char* answer;
        QStringList left;
        bool deleteAfter; // the two forms are still selected, or the tree was read again with the root
    };
    const Case cases[] = {{"NoBt", {"GONE1", "GONE2", "KEEP"}, true}, {"YesBt", {"KEEP"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        QStringList left;
        QString question;
        bool saveAfter = false, deleteAfter = !c.deleteAfter;
        test::whenModal("PrinterTreeDlg", [&](QWidget* tree) {
            selectInTree(tree, 0, {"GONE1", "GONE2"});
            EXPECT_TRUE(enabled(tree, "DeleteBt"));
            EXPECT_FALSE(enabled(tree, "EditBt")); // two forms
            test::whenModal("MsgBoxDlg", [&](QWidget* box) {
                question = box->findChild<QLabel*>("TextLb")->text();
                click(box, c.answer);
            });
            click(tree, "DeleteBt");
            left = treeNames(tree, 0); // the tree was read again after a delete
            // The buttons follow what is selected now; the selected root can still be saved.
            saveAfter = enabled(tree, "SaveBt");
            deleteAfter = enabled(tree, "DeleteBt");
            asDialog(tree)->reject();
        });
        d.trigger("FilesInPrinterM");
        EXPECT_EQ(question, "Multiple file delete?");
        EXPECT_EQ(left, c.left);
        EXPECT_TRUE(saveAfter);
        EXPECT_EQ(deleteAfter, c.deleteAfter);
    }
}

TEST_F(PrinterFiles, SelectFormOfThePrintDialogOpensTheFormAndLoadsIt) {
    start();
    const LabelDocument label = test::counterLabel();
    store(label, "FIRST");
    store(label, "SECOND"); // the printer's loaded form
    QString before, after, selectCaption, question;
    bool unknownIgnored = false;
    test::whenModal("WPrintDlg", [&](QWidget* print) {
        before = print->windowTitle();
        test::whenModal("StoreAsDlg", [&](QWidget* select) {
            selectCaption = select->windowTitle();
            typeAndPress(select, "first2"); // no such form: nothing happens
            unknownIgnored = select->isVisible();
            // The variables read with the loaded form changed the label: it is not dropped without a word.
            test::whenModal("MsgBoxDlg", [&](QWidget* box) {
                question = box->findChild<QLabel*>("TextLb")->text();
                click(box, "NoBt");
            });
            typeAndPress(select, "first");
        });
        click(print, "SelectFormBt");
        after = print->windowTitle();
        asDialog(print)->reject();
    });
    d.trigger("PrintLabelM");
    EXPECT_EQ(before, "Print - SECOND");
    EXPECT_EQ(selectCaption, "Select Form");
    EXPECT_TRUE(unknownIgnored);
    EXPECT_EQ(question, "Save changes?");
    EXPECT_EQ(after, "Print - FIRST");
    EXPECT_EQ(d.document().figures.CountFigures(), label.figures.CountFigures());
    EXPECT_EQ(d.window->statusField(2), "Label: FIRST");
}

// Saving the changes first and then cancelling the save keeps the label and the printer's loaded form.
TEST_F(PrinterFiles, SelectFormCancelledAtTheSaveQuestionLoadsNothing) {
    start();
    const LabelDocument label = test::counterLabel();
    store(label, "FIRST");
    store(label, "SECOND"); // the printer's loaded form
    d.document() = label;    // a label that can be saved
    QString after;
    test::whenModal("WPrintDlg", [&](QWidget* print) {
        test::whenModal("StoreAsDlg", [&](QWidget* select) {
            test::whenModal("MsgBoxDlg", [&](QWidget* box) {
                test::whenModal("SaveLabelDlg", [](QWidget* save) { asDialog(save)->reject(); });
                click(box, "YesBt");
            });
            typeAndPress(select, "first");
        });
        click(print, "SelectFormBt");
        after = print->windowTitle();
        asDialog(print)->reject();
    });
    d.trigger("PrintLabelM");
    EXPECT_EQ(after, "Print - SECOND");
    EXPECT_NE(d.window->statusField(2), "Label: FIRST");
    const link::PrinterContext& context = d.window->printer().context(d.window->settings());
    EXPECT_EQ(link::QueryFormName(context), std::optional<std::string>("SECOND"));
}

TEST_F(PrinterFiles, SilentPrinterGivesNoPrinterResponseAndOpensNoDialog) {
    struct Case {
        const char* entry;
        const char* dialog;
    };
    const Case cases[] = {{"FilesInPrinterM", "PrinterTreeDlg"}, {"StoreLabelM", "StoreAsDlg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        start({"--fault", "silence"});
        d.document() = test::counterLabel();
        int ticks = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] { ++ticks; });
        beat.start(10);
        test::ModalWatch watch(c.dialog, [](QWidget* dialog) { asDialog(dialog)->reject(); });
        d.trigger(c.entry);
        QTest::qWait(50);
        EXPECT_FALSE(watch.seen);
        ASSERT_NE(commBox(), nullptr);
        EXPECT_TRUE(commBox()->inError());
        EXPECT_EQ(commBox()->text(), "No printer response");
        EXPECT_GT(ticks, 5); // the window kept running while it waited
        test::saveScreenshot(*commBox(), "no_printer_response.png");
        commBox()->hide();
        d.window->printer().link().Disconnect();
    }
}

TEST_F(PrinterFiles, ObjectListPicksAPrinterFontAndDeletesOneAfterTheQuestion) {
    start();
    const QString font = fontFile();
    storeFile("StoreFontM", "FontFileDlg", font, "p");
    storeFile("StoreFontM", "FontFileDlg", font, "x");
    QString caption, info, noSelection, question;
    QStringList afterDelete;
    test::whenModal("FontFromDlg", [&](QWidget* from) {
        test::whenModal("ObjListDlg", [&](QWidget* list) {
            caption = list->windowTitle();
            info = list->findChild<QLabel*>("InfoLb")->text();
            test::saveScreenshot(*list, "object_list_dialog.png");
            auto box = test::answerNextMessageBox();
            click(list, "ExtractBt");
            noSelection = box->text;
            auto* names = list->findChild<QListWidget*>("ObjList");
            names->setCurrentRow(1); // X
            test::whenModal("MsgBoxDlg", [&](QWidget* ask) {
                question = ask->windowTitle() + ": " + ask->findChild<QLabel*>("TextLb")->text();
                click(ask, "YesBt");
            });
            // The key reaches the list of the active window, as it does on a desktop once the message closed.
            list->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(list));
            QTest::keyClick(names, Qt::Key_Delete);
            for (int i = 0; i < names->count(); ++i) afterDelete << names->item(i)->text();
            names->setCurrentRow(0);
            click(list, "ExtractBt");
        });
        click(from, "PrinterBt");
    });
    d.trigger("AddFontM");
    EXPECT_EQ(caption, "Fonts - 2 objects");
    EXPECT_TRUE(info.endsWith(" free")) << info.toStdString();
    EXPECT_EQ(noSelection, "Noting is selected");
    EXPECT_EQ(question, "Delete: Are You sure?");
    EXPECT_EQ(afterDelete, QStringList{"P"});
    ASSERT_NE(d.document().findDownloadedFont('P'), nullptr);
    const std::string bytes = readFile(font.toStdString());
    EXPECT_EQ(d.document().findDownloadedFont('P')->fontData, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

TEST_F(PrinterFiles, PictureDialogLoadsAGraphicFromThePrinterUnderItsName) {
    start();
    storeFile("StoreGraphicsM", "OpenPictureDlg", pictureFile(), "logo");
    Figure picture;
    picture.kind = FigureKind::Picture;
    picture.payload = d.window->templates().payload(FigureKind::Picture);
    QString name, caption;
    bool previewShown = false;
    test::whenModal("PictureDlg", [&](QWidget* dialog) {
        test::whenModal("ObjListDlg", [&](QWidget* list) {
            caption = list->windowTitle();
            QListWidget* names = list->findChild<QListWidget*>("ObjList");
            ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
            const QPoint at = names->visualItemRect(names->item(0)).center();
            QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, at); // a double click extracts
        });
        click(dialog, "FromPrBt");
        name = dialog->findChild<QLineEdit*>("PictName")->text();
        previewShown = !dialog->findChild<QLabel*>("PictPreview")->pixmap().isNull();
        test::saveScreenshot(*dialog, "picture_from_printer.png");
        asDialog(dialog)->reject();
    });
    app::editFigureDialog(FigureKind::Picture, picture, true, d.window.get());
    EXPECT_EQ(caption, "Pictures - 1 objects");
    EXPECT_EQ(name, "LOGO");
    EXPECT_TRUE(previewShown);
}

// The printer lists its graphics and then does not send the one picked: the dialog keeps its name and
// picture, and the communication box says the graphic could not be extracted.
TEST_F(PrinterFiles, PictureDialogKeepsItsNameWhenThePrinterSendsNoGraphic) {
    start({"--fault", "mute:2"}); // the object list's memory line and graphics list, then nothing
    const GraphicLoad load = loadGraphicFile(pictureFile().toStdString());
    ASSERT_TRUE(load.ok());
    ASSERT_TRUE(link::SendGraphic(context(), "LOGO", load.pcx));
    Figure picture;
    picture.kind = FigureKind::Picture;
    picture.payload = d.window->templates().payload(FigureKind::Picture);
    QString before, after;
    bool listSeen = false, previewShown = true;
    test::whenModal("PictureDlg", [&](QWidget* dialog) {
        before = dialog->findChild<QLineEdit*>("PictName")->text();
        test::whenModal("ObjListDlg", [&](QWidget* list) {
            listSeen = true;
            list->findChild<QListWidget*>("ObjList")->setCurrentRow(0);
            click(list, "ExtractBt");
        });
        click(dialog, "FromPrBt");
        after = dialog->findChild<QLineEdit*>("PictName")->text();
        previewShown = !dialog->findChild<QLabel*>("PictPreview")->pixmap().isNull();
        asDialog(dialog)->reject();
    });
    app::editFigureDialog(FigureKind::Picture, picture, true, d.window.get());
    ASSERT_TRUE(listSeen);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(previewShown);
    ASSERT_NE(commBox(), nullptr);
    EXPECT_TRUE(commBox()->inError());
    EXPECT_EQ(commBox()->windowTitle(), "Error");
    EXPECT_EQ(commBox()->text(), "Can't extract from printer");
}

TEST_F(PrinterFiles, SaveAsFormWritesTheFormFileAndAFolderStoredIsSavedBackWhole) {
    start();
    const LabelDocument label = test::counterLabel();
    d.document() = label;
    // Save as Form writes the form file of the label.
    const QString form = out.filePath("SHELF.EJF");
    answerFileDialog("SaveFormDlg", form);
    d.trigger("SaveAsFormM");
    EXPECT_EQ(readFile(form.toStdString()), formFileBytes(label, CommandSettings{.printerType = 3}));
    // Store Directory sends the form file, the graphic and the font of the folder.
    pictureFile();
    QFile::rename(out.filePath("logo.bmp"), out.filePath("LOGO.BMP"));
    QFile::rename(fontFile(), out.filePath("F.VFT"));
    test::whenModalOfType<QFileDialog>([this](QFileDialog* folder) {
        // A folder dialog with nothing selected gives its own folder; a selection could be undone by
        // the file list still loading.
        folder->setDirectory(out.path());
        static_cast<QDialog*>(folder)->accept();
    });
    d.trigger("StoreDirectoryM");
    EXPECT_EQ(d.window->settings().OutputDirectory, out.path().toStdString());
    // The tree's Save on the printer node extracts everything into a chosen folder, asking nothing.
    QTemporaryDir back;
    QStringList forms, pictures, fonts;
    test::whenModal("PrinterTreeDlg", [&](QWidget* tree) {
        forms = treeNames(tree, 0);
        pictures = treeNames(tree, 1);
        fonts = treeNames(tree, 2);
        auto* view = tree->findChild<QTreeWidget*>("PrinterTree");
        view->setCurrentItem(view->topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect);
        test::whenModalOfType<QFileDialog>([&back](QFileDialog* folder) {
            folder->setDirectory(back.path());
            static_cast<QDialog*>(folder)->accept();
        });
        click(tree, "SaveBt");
        asDialog(tree)->reject();
    });
    d.trigger("FilesInPrinterM");
    EXPECT_EQ(forms, QStringList{"SHELF"});
    EXPECT_EQ(pictures, QStringList{"LOGO"});
    EXPECT_EQ(fonts, QStringList{"F"});
    EXPECT_EQ(d.window->settings().OutputDirectory, back.path().toStdString());
    EXPECT_EQ(readFile(back.filePath("F.VFT").toStdString()), readFile(out.filePath("F.VFT").toStdString()));
    const QImage stored(out.filePath("LOGO.BMP")), extracted(back.filePath("LOGO.BMP"));
    ASSERT_FALSE(extracted.isNull());
    EXPECT_EQ(extracted.convertToFormat(QImage::Format_Mono), stored.convertToFormat(QImage::Format_Mono));
    // The extracted form holds the stored lines after its own comment line.
    const std::string extractedForm = readFile(back.filePath("SHELF.EJF").toStdString());
    EXPECT_TRUE(extractedForm.starts_with("; Saved by VARNEK etiqora on ")) << extractedForm;
    EXPECT_NE(extractedForm.find("q400"), std::string::npos) << extractedForm;
}

TEST_F(PrinterFiles, APrinterOfAnotherTypeIsToldAndApplied) {
    start();
    d.window->settings().PrinterType = 0;
    auto box = test::answerNextMessageBox();
    bool treeSeen = false;
    test::whenModal("PrinterTreeDlg", [&](QWidget* tree) {
        treeSeen = true;
        asDialog(tree)->reject();
    });
    d.trigger("FilesInPrinterM");
    EXPECT_TRUE(treeSeen);
    EXPECT_EQ(box->title, "Changed Printer Type");
    EXPECT_TRUE(box->text.startsWith("QM-300X")) << box->text.toStdString();
    EXPECT_EQ(d.window->settings().PrinterType, 3);
}

// A printer with two forms, two graphics and one font, as the tree shows it.
link::PrinterInfo storedObjects() {
    link::PrinterInfo info;
    info.identification = "QM-20X virtual";
    info.memory = {1200, 5000, 800, 250000};
    info.names = {{{"SHELF", "BOX"}, {"LOGO", "ARROW"}, {"Q"}}};
    return info;
}

TEST(PrinterTreeButtons, FollowTheSelection) {
    test::application();
    MessageTable messages;
    unsigned expanded = 0b101;
    app::TPrinterTreeDlg dialog(messages, expanded, {}, nullptr);
    dialog.fill(storedObjects());
    auto* tree = dialog.findChild<QTreeWidget*>("PrinterTree");
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "QM-20X virtual");
    EXPECT_EQ(root->child(1)->text(0), "Pictures (5000 bytes)");
    EXPECT_EQ(dialog.findChild<QLabel*>("StatusLb")->text(), "5 files , 7000 bytes , 250000 free");
    EXPECT_EQ(treeNames(&dialog, 0), QStringList({"BOX", "SHELF"}));
    EXPECT_TRUE(root->child(0)->isExpanded());
    EXPECT_FALSE(root->child(1)->isExpanded());
    struct Case {
        const char* what;
        std::function<void()> select;
        bool edit, save, remove;
    };
    auto names = [&](int kind, QStringList list) { return [&, kind, list] { selectInTree(&dialog, kind, list); }; };
    auto node = [&](QTreeWidgetItem* item) {
        return [tree, item] {
            tree->clearSelection();
            tree->setCurrentItem(item, 0, QItemSelectionModel::Select);
        };
    };
    const Case cases[] = {
        {"one form", names(0, {"BOX"}), true, true, true},
        {"two graphics", names(1, {"LOGO", "ARROW"}), false, true, true},
        {"one font", names(2, {"Q"}), false, true, true},
        {"the forms node", node(root->child(0)), false, true, false},
        {"the printer", node(root), false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.select();
        EXPECT_EQ(enabled(&dialog, "EditBt"), c.edit);
        EXPECT_EQ(enabled(&dialog, "SaveBt"), c.save);
        EXPECT_EQ(enabled(&dialog, "DeleteBt"), c.remove);
    }
    // A selection across two kinds keeps only the siblings of the current node.
    selectInTree(&dialog, 0, {"BOX"});
    tree->setCurrentItem(root->child(1)->child(0), 0, QItemSelectionModel::Select);
    EXPECT_EQ(tree->selectedItems().size(), 1);
    // Closing notes the expanded kinds.
    root->child(1)->setExpanded(true);
    root->child(2)->setExpanded(false);
    dialog.reject();
    EXPECT_EQ(expanded, 0b011u);
}

TEST(StoreAsDialog, EntryLimitsAndSelectionOfListedNamesOnly) {
    test::application();
    MessageTable messages;
    std::vector<std::string> stored, selected;
    auto keep = [](std::vector<std::string>& to) { return [&to](const std::string& n) { to.push_back(n); }; };
    auto keepStored = [&stored](app::TStoreAsDlg&, const std::string& n) { stored.push_back(n); };
    {
        app::TStoreAsDlg font(app::TStoreAsDlg::Mode::FontFile, "Store A.VFT", messages, {keepStored, {}},
                              nullptr);
        font.setNames({"B", "A"});
        EXPECT_EQ(font.windowTitle(), "Store A.VFT");
        EXPECT_EQ(font.findChild<QLabel*>("ExistLb")->text(), "Existing fonts:");
        EXPECT_EQ(listedNames(&font), QStringList({"A", "B"}));
        typeAndPress(&font, "xy");
        EXPECT_EQ(stored, std::vector<std::string>{"X"});
    }
    stored.clear();
    app::TStoreAsDlg form(app::TStoreAsDlg::Mode::CurrentLabel, "Store Current Label", messages,
                          {keepStored, {}}, nullptr);
    typeAndPress(&form, "abcdefghij");
    EXPECT_EQ(stored, std::vector<std::string>{"ABCDEFGH"}); // the next dialog takes eight again
    typeAndPress(&form, "");
    EXPECT_EQ(stored.size(), 1u); // an empty entry stores nothing

    app::TStoreAsDlg select(app::TStoreAsDlg::Mode::FormFile, {}, messages, {{}, keep(selected)}, nullptr);
    select.setNames({"SHELF"});
    select.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&select));
    EXPECT_EQ(select.windowTitle(), "Select Form");
    EXPECT_EQ(select.findChild<QLabel*>("NameLb")->text(), "Form name:");
    EXPECT_EQ(select.findChild<QPushButton*>("StoreBt")->text(), "Select");
    typeAndPress(&select, "SHELVES");
    EXPECT_TRUE(selected.empty());
    auto* list = select.findChild<QListWidget*>("NameList");
    QListWidgetItem* item = list->item(0);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(select.findChild<QLineEdit*>("NameEd")->text(), "SHELF"); // a pressed name is copied
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(selected, std::vector<std::string>{"SHELF"});
    EXPECT_EQ(select.result(), QDialog::Accepted);
}

} // namespace
} // namespace etiqora
