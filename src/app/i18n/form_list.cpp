// Every window of the designer in the order the program makes them, each made once to read its English
// texts for the English language file; the message table joins them as the form "MF", and the windows the
// program opens besides (the communication box, the help window) come last.
#include <QActionGroup>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "app/driverprint/print_preview_dlg.h"
#include "app/driverprint/via_drv_dlg.h"
#include "app/figures/figure_dialogs.h"
#include "app/help/help_system.h"
#include "app/i18n/form_texts.h"
#include "app/i18n/languages.h"
#include "app/label/align_dlg.h"
#include "app/label/fig_list_dlg.h"
#include "app/label/setup_dlg.h"
#include "app/printer/comm_box.h"
#include "app/printer/cont_print_dlg.h"
#include "app/printer/files_dlg.h"
#include "app/printer/obj_list_dlg.h"
#include "app/printer/printer_session.h"
#include "app/printer/printer_tree_dlg.h"
#include "app/printer/settings_dlg.h"
#include "app/printer/setup_lan.h"
#include "app/printer/store_as_dlg.h"
#include "app/printer/terminal_dlg.h"
#include "app/printer/test_print_dlg.h"
#include "app/printer/wprint_dlg.h"
#include "app/shell/about_dlg.h"
#include "app/shell/app_paths.h"
#include "app/shell/main_window.h"
#include "app/shell/message_box.h"
#include "app/tools/chars_dialog.h"
#include "app/tools/color_to_bw_window.h"
#include "app/tools/font_preview_dialog.h"
#include "app/tools/fonts_dialogs.h"
#include "app/tools/ttf_dialog.h"
#include "app/variables/new_var_dlg.h"
#include "app/variables/var_cnt_dlg.h"
#include "render/data_dir.h"
#include "tools/font_face.h"

namespace etiqora::app {

namespace {

// The message table as the hidden form "MF": one label per message with its English text.
std::unique_ptr<QWidget> messageForm() {
    auto form = std::make_unique<QWidget>();
    form->setObjectName(MessageFormName);
    form->setWindowTitle("Messages");
    for (const MessageEntry& e : englishMessages) {
        auto* label = new QLabel(
            QString::fromUtf8(e.english.data(), static_cast<qsizetype>(e.english.size())), form.get());
        label->setObjectName(QString::fromLatin1(e.label.data(), static_cast<qsizetype>(e.label.size())));
    }
    return form;
}

} // namespace

std::vector<LanguageLine> TQLedit::englishFormLines() {
    const QStringList pages = Languages::englishCodePageNames();
    std::vector<LanguageLine> lines;
    forEachForm([&](QWidget& form) {
        // The main window is translated in place; the other windows are made anew with their English texts.
        const std::vector<LanguageLine> more =
            &form == this && !englishMainLines_.empty() ? englishMainLines_ : formTextLines(form, pages);
        lines.insert(lines.end(), more.begin(), more.end());
    });
    return lines;
}

void TQLedit::forEachForm(const std::function<void(QWidget&)>& visit) {
    visit(*this);
    auto figureForm = [&](FigureKind kind) {
        Figure figure;
        figure.kind = kind;
        figure.payload = templates_.payload(kind);
        std::unique_ptr<TFigureDlg> dialog =
            makeFigureDialog(kind, figure, true, figureDialogContext(this), this);
        if (dialog) visit(*dialog);
    };
    PrintCounts counts;
    QString folder = defaultWorkFolder();
    const RenderSettings render = renderSettings();
    const std::unique_ptr<FontFace> face = FontFace::open(dataFile("fonts/OpenSans-Bold.ttf"));
    SheetRenderSetup sheet;
    sheet.trueTypeFonts = trueTypeFonts_.get();

    {
        TAboutDlg f(this);
        visit(f);
    }
    {
        TFontFromDlg f(this, document_, messages_, folder, {});
        visit(f);
    }
    {
        TAlignDlg f(settings_.GridStep, this);
        visit(f);
    }
    figureForm(FigureKind::Barcode);
    figureForm(FigureKind::Bar);
    figureForm(FigureKind::Box);
    {
        TCharsDlg f(this, document_, screenFonts_, render, charsView_);
        visit(f);
    }
    {
        TColorToBW f(this, messages_, folder);
        visit(f);
    }
    // The message box has either Yes and No or OK: both kinds, one after the other.
    for (const bool yesNo : {true, false}) {
        TMsgBoxDlg f(message("ErrorLb"), QString(), yesNo, this);
        visit(f);
    }
    {
        TVarCntDlg f(document_.variables, document_.setup.Language, messages_, {}, this);
        visit(f);
    }
    figureForm(FigureKind::Line);
    figureForm(FigureKind::Ellipse);
    {
        TFigListDlg f(*this, this);
        visit(f);
    }
    {
        TFilesDlg f({}, this);
        visit(f);
    }
    {
        TFontsDlg f(this, QString(), {}, true);
        visit(f);
    }
    {
        TSetupDlg f(this);
        visit(f);
    }
    visit(*messageForm());
    {
        TObjListDlg f(TObjListDlg::Mode::Picture, messages_, {}, this);
        visit(f);
    }
    figureForm(FigureKind::Pdf417);
    figureForm(FigureKind::Picture);
    {
        TWPrintDlg f(counts, QString(), {}, this);
        visit(f);
    }
    {
        unsigned expanded = 0;
        TPrinterTreeDlg f(messages_, expanded, {}, this);
        visit(f);
    }
    figureForm(FigureKind::QrCode);
    figureForm(FigureKind::RoundBox);
    {
        TSettingsDlg f(settings_, printer(), this);
        visit(f);
    }
    {
        TStoreAsDlg f(TStoreAsDlg::Mode::FormFile, QString(), messages_, {}, this);
        visit(f);
    }
    {
        TTerminalDlg f(printerContext(), this);
        visit(f);
    }
    {
        TTestPrintDlg f(counts, {}, {}, this);
        visit(f);
    }
    figureForm(FigureKind::Text);
    {
        TTtfDlg f(this, messages_, ttfSession_, folder);
        visit(f);
    }
    {
        VariableTable values;
        TNewVarDlg f(values, ValuesDialogMode::LabelJob, {}, {}, this);
        visit(f);
    }
    {
        TViaDrvDlg f(this, document_, sheetFields_, sheet, messages_);
        visit(f);
    }
    if (face) {
        FontConverterSettings fontSettings;
        TFPreviewDlg f(this, *face, {{65, U'A'}}, fontSettings, messages_, folder);
        visit(f);
    }
    {
        TSetupLAN f(settings_.TCP_Address, settings_.TCP_Port, this);
        visit(f);
    }
    {
        TContPrintDlg f({}, this);
        visit(f);
    }
    figureForm(FigureKind::Aztec);
    figureForm(FigureKind::DataMatrix);
    {
        TPrintPreviewDlg f(
            this, 1, [](int) { return Bitmap(8, 8); }, messages_);
        visit(f);
    }
    figureForm(FigureKind::TrueTypeText);
    {
        TLicenseForm f(this);
        visit(f);
    }
    {
        TCommBox f(this);
        visit(f);
    }
    {
        THelpWindow f(this);
        visit(f);
    }
}

void TQLedit::startLanguages(const QString& folder) {
    QDir().mkpath(folder);
    englishMainLines_ = formTextLines(*this, Languages::englishCodePageNames());
    languages_ = std::make_unique<Languages>(folder, messages_, [this] { return englishFormLines(); });
    connect(languages_.get(), &Languages::helpFileChanged, this,
            [this](const QString& helpFile) { help().SetHelpFile(helpFile); });
    languages_->FindLanguageFiles(QString::fromStdString(settings_.ProgramLanguage), true);
    buildLanguageMenu();
}

void TQLedit::buildLanguageMenu() {
    if (languages_->fileNames().isEmpty()) return;
    // "Language / " and the Bulgarian word for it; the entries are display names, never translated.
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8("Language / \u0415\u0437\u0438\u043A"));
    menu->setObjectName("LanguageM");
    keepUntranslated(menu);
    auto* group = new QActionGroup(menu);
    const QStringList& names = languages_->displayNames();
    for (int i = 0; i < names.size(); ++i) {
        QAction* entry = menu->addAction(names[i]);
        const QString file = languages_->fileNames()[i];
        keepUntranslated(entry);
        entry->setCheckable(true);
        entry->setData(file);
        entry->setChecked(i == languages_->selected());
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, file] { chooseLanguage(file); });
    }
    languageMenu_ = menu;
}

void TQLedit::chooseLanguage(const QString& fileName) {
    if (fileName.isEmpty()) return;
    settings_.ProgramLanguage = fileName.toStdString();
    languages_->ApplyLanguage(fileName);
    if (!languageMenu_) return;
    for (QAction* entry : languageMenu_->actions())
        entry->setChecked(entry->data().toString() == fileName);
}

} // namespace etiqora::app
