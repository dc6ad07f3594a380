// The main window "QLedit": the canvas with the tool panel, the menus, the status line, and every
// command of the designer; all changes of the label pass through one place that records undo steps.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

#include "app/canvas/canvas_host.h"
#include "app/figures/figure_dlg.h"
#include "app/printer/count_field.h"
#include "app/printer/obj_list_dlg.h"
#include "app/printer/store_as_dlg.h"
#include "app/shell/edit_history.h"
#include "app/shell/qsettings_store.h"
#include "app/shell/shell_rules.h"
#include "app/tools/chars_dialog.h"
#include "app/tools/fonts_dialogs.h"
#include "app/tools/ttf_dialog.h"
#include "app/variables/new_var_dlg.h"
#include "document/figure_templates.h"
#include "document/label_document.h"
#include "document/label_file.h"
#include "document/list_operations.h"
#include "link/operations/printer_context.h"
#include "link/operations/printer_queries.h"
#include "messages/language_file.h"
#include "messages/message_table.h"
#include "printer/command_lines.h"
#include "raster/bitmap.h"
#include "render/screen_fonts.h"
#include "settings/settings.h"
#include "sheets/driver_layout.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;

namespace etiqora {
class TrueTypeFonts;
}

namespace etiqora::app {

class HelpSystem;
class LabelView;
class Languages;
class ToolPanel;
class TSetupDlg;
class PrinterSession;
class PrintProgress;
class ProgressField;

class TQLedit : public QMainWindow, public CanvasHost {
    Q_OBJECT
public:
    // Loads the settings from the store (the program's own when none is given).
    explicit TQLedit(std::unique_ptr<SettingsStore> store = nullptr, QWidget* parent = nullptr);
    ~TQLedit() override;

    // Loads the screen fonts from the data folder; on a failure that ends the program, shows the
    // message and returns false.
    bool loadFonts();
    // Load Label with a path: failures are shown in the message box. The file becomes the label's own.
    bool openLabel(const QString& path);

    LabelDocument& document() override { return document_; }
    const Settings& settings() const { return settings_; }
    Settings& settings() { return settings_; }
    MessageTable& messages() { return messages_; }
    FigureTemplates& templates() { return templates_; }
    LabelView* labelView() const { return labelView_; }
    ToolPanel* toolPanel() const { return toolPanel_; }
    EditHistory& history() { return history_; }
    // The help file, the help window and the manuals.
    HelpSystem& help() { return *help_; }
    const QString& labelPath() const { return labelPath_; }
    QAction* action(const QString& objectName) const;
    // The status line's field (0 pointer, 1 printing progress, 2 file name).
    QString statusField(int index) const;

    // The whole label as last rendered, one bit per dot ("BackLabel").
    const Bitmap& labelBitmap() const { return backLabel_; }
    // Redraws the label from the document.
    void renderLabel();
    // Sizes the canvas and places the tool panel and the label image in the frame.
    void layoutToolBar();
    // Applies the printer type: speed, tool panel and the Draw entries of the type.
    void applyPrinterType();

    // The one place a change of the document passes through: `change` returns whether it changed
    // anything; then the state before it becomes an undo step and the label is rendered.
    bool changeDocument(const std::function<bool(LabelDocument&)>& change);
    // Replaces the document with one the user may not lose without a word (new, open, hand-over).
    void replaceDocument(const QString& path);

    // The label's text and caption from the message table.
    QString message(std::string_view label) const;
    bool showMessage(std::string_view captionLabel, std::string_view textLabel, bool yesNo = false);
    // "Save changes?" when the label changed; false when the user cancelled.
    bool maySaveChanges();

    // Commands of the menus (also driven by tests).
    void newLabel();
    void openLabelDialog();
    bool saveLabel();
    bool saveAsLabel();
    void deleteSelection();
    void copySelection();
    void undo();
    void redo();
    void nudgeSelection(int dx, int dy);
    void setTool(int tool);
    void showLabelSetup(bool modal);
    void showObjectList();
    void showAbout();
    // Print Using Windows Driver: the sheet print dialog on the label, or "Label is empty".
    void printViaDriver();
    // The Tools and Help entries of the converters, the printer fonts and the character sets.
    void showColorToBw();
    void showFontConverter();
    void addNewFont();
    void removeFont();
    void showCharSets();
    // The converter's Test: the bitmap printed as a whole label; false when it did not reach the printer.
    bool printBitmap(const Bitmap& bitmap);
    // The link with the current settings, opened on first use and closed when the window closes.
    link::PrinterContext printerContext();
    void defineVariables();
    void showSettings();
    void showTerminal();
    // The values dialog in `mode`; the typed values become the label's on OK and on Print.
    void showValues(ValuesDialogMode mode, const TNewVarDlg::Actions& actions = {});

    // The printer as the settings describe it, with the communication box over this window.
    PrinterSession& printer();
    // Reads the printer's definitions into `target`; true when the query completed.
    bool receiveVariables(VariableTable& target);
    // Test Print (F2), Print of the form loaded in the printer (F3) and Continue Print (Ctrl+P).
    void testPrint();
    void printStoredForm();
    void continuePrint();
    // The printing progress in the status line, fed by the printer's acknowledgements.
    PrintProgress& progress();

    // Save as Form, and storing the label, a form file, a graphic, a font or a folder in the printer.
    void saveAsForm();
    void storeCurrentLabel();
    void storeFormFile();
    void storeGraphicsFile();
    void storeFontFile();
    void storeDirectory();
    // The Files and Forms panel, and the printer tree (true when it closed because a form was opened).
    void showFilesAndForms();
    bool showFilesInPrinter();
    // The Picture dialog's From Printer: a graphic picked from the printer's object list.
    std::optional<PrinterGraphic> fetchPrinterPicture();
    // Replaces the label by the printer's form `name`, after asking to save changes; true when the form
    // came into the editor (false when the user cancelled or the printer did not answer).
    bool openPrinterForm(const std::string& name);
    // The same without the question: the label is replaced in any case, by an empty one when the printer
    // did not answer (then false).
    bool receivePrinterForm(const std::string& name);

    // CanvasHost
    GeometryOptions geometryOptions() const override;
    void beginChange() override;
    void endChange(bool changed) override;
    void selectionChanged() override;
    void createFigure(FigureKind kind, DotPoint start, DotPoint end) override;
    void editFigureAt(DotPoint p) override;
    void showPointer(const QString& text) override;
    void toolReset() override;

    // Finds the language files in `folder` (writing the English one when missing), applies the language in
    // force and adds the Language menu.
    void startLanguages(const QString& folder);
    // The language files and the language in force; nothing before startLanguages.
    Languages* languages() const { return languages_.get(); }
    // Makes `fileName` the program's language and applies it at once.
    void chooseLanguage(const QString& fileName);
    // The lines of the English language file: every window made once, with its English texts.
    std::vector<LanguageLine> englishFormLines();
    // Makes every window of the program once, in the order the program makes them, and hands it to `visit`
    // (the message table as the hidden form "MF"; the communication box and the help window last).
    void forEachForm(const std::function<void(QWidget&)>& visit);

    // Opens a file handed over by a second start and brings the window to the front.
    void handOver(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCanvas();
    void buildStatusLine();
    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void buildViewMenu();
    void buildPrintMenu();
    void buildDrawMenu();
    void buildToolsAndHelpMenus();
    void buildLanguageMenu();
    QAction* addEntry(QMenu* menu, const char* objectName, const char* caption, const QKeySequence& shortcut,
                      const char* icon, std::function<void()> handler);
    void toolButton(ToolButton button);
    void updateCaption();
    // After undo or redo: the setup and the label image follow the restored document.
    void historyStepTaken();
    void updateEditActions();
    void setFileName(const QString& path);
    void alignToGrid();
    void showListResult(const ListResult& result);
    LabelFileOptions fileOptions() const;
    RenderSettings renderSettings() const;
    void withWorkFolder(const std::function<void(QString&)>& use);
    std::optional<PrinterFontChoice> fetchPrinterFont();
    void fontsChanged();
    void closePrinter();
    CommandSettings commandSettings() const;
    // The label with `values` printed with the test print's copies; the counters then advance in `values`.
    bool sendTestPrint(VariableTable& values);
    void takeVariables(const VariableTable& values);
    // The loaded form's name and variables; false when the printer did not answer.
    bool readLoadedForm();
    // Print's Select Form: a stored form opened in the editor and made the printer's loaded form.
    void selectStoredForm();
    // Receives the printer's names of the mode's kind and, when they arrived, shows the store dialog
    // whose Store runs `send` (false when nothing reached the printer), or with `select` the form
    // selection; once shown, the folder of `file` (when given) becomes the work folder.
    void openStoreDialog(TStoreAsDlg::Mode mode, const QString& caption, const QString& file,
                         const std::function<bool(const std::string&)>& send,
                         const std::function<void(const std::string&)>& select = {});
    // The folder browser at the output folder; the chosen folder becomes the output folder.
    QString chooseOutputFolder();
    // The printer's contents, with a changed printer type applied and told.
    std::optional<link::PrinterInfo> readPrinterInfo();
    // The printer object list's reading and deleting for graphics or fonts.
    TObjListDlg::Actions objectListActions(link::ObjectKind kind);
    // Asks for a file and extracts the stored object into it.
    void saveExtracted(link::ObjectKind kind, const std::string& name);
    // The save dialog at the work folder; a name typed without an extension gets `suffix`. It does not ask
    // before replacing a file: the caller does. Empty when cancelled.
    QString askSavePath(const QString& title, const QString& filter, const char* objectName,
                        const char* suffix);
    // The file filter of form files, after the message table's `formsText`.
    static QString formFilter(const QString& formsText);

    std::unique_ptr<SettingsStore> store_;
    Settings settings_;
    LabelDocument document_;
    FigureTemplates templates_;
    EditHistory history_;
    std::unique_ptr<LabelDocument> pendingBefore_;
    MessageTable messages_;
    ScreenFonts screenFonts_;
    Bitmap backLabel_;
    std::unique_ptr<TrueTypeFonts> trueTypeFonts_;
    // The fields of the sheet print dialog, kept from one opening to the next.
    SheetSettings sheetFields_;
    TtfSession ttfSession_;
    CharsViewState charsView_;

    QScrollArea* frame_ = nullptr;
    QWidget* canvas_ = nullptr;
    LabelView* labelView_ = nullptr;
    ToolPanel* toolPanel_ = nullptr;
    std::array<QLabel*, 3> statusFields_{};
    std::map<QString, QAction*> actions_;
    QMenu* twoDMenu_ = nullptr;
    HelpSystem* help_ = nullptr;
    TSetupDlg* setupDlg_ = nullptr;
    std::unique_ptr<PrinterSession> printer_;
    PrintCounts printCounts_;
    ProgressField* progressField_ = nullptr;
    PrintProgress* progress_ = nullptr;
    QString labelPath_;
    std::unique_ptr<Languages> languages_;
    // The main window's lines with its English texts, read before a language is applied to it.
    std::vector<LanguageLine> englishMainLines_;
    QMenu* languageMenu_ = nullptr;
    int arrangedPrinterType_ = -1;
    // The printer tree's kind nodes that were expanded when it last closed.
    unsigned expandedKinds_ = 0;
    bool settingsSaved_ = false;
};

} // namespace etiqora::app
