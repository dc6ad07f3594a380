// The main window's commands that put things into the printer: Save as Form, and storing the label, form
// files, graphics, fonts and folders, each through the store dialog.
#include <QFileDialog>
#include <QFileInfo>

#include "app/figures/picture_preview_pane.h"
#include "app/printer/printer_session.h"
#include "app/shell/main_window.h"
#include "app/shell/message_box.h"
#include "app/tools/font_file_dialog.h"
#include "link/operations/label_transfer.h"
#include "link/operations/printer_queries.h"
#include "link/operations/storage_operations.h"
#include "printer/form_file.h"
#include "printer/store_form.h"
#include "render/pictures/picture_readers.h"

namespace etiqora::app {
namespace {

link::ObjectKind kindOf(TStoreAsDlg::Mode mode) {
    switch (mode) {
    case TStoreAsDlg::Mode::PictureFile: return link::ObjectKind::Graphics;
    case TStoreAsDlg::Mode::FontFile: return link::ObjectKind::Fonts;
    default: return link::ObjectKind::Forms;
    }
}

const char* kindWord(TStoreAsDlg::Mode mode) {
    switch (mode) {
    case TStoreAsDlg::Mode::PictureFile: return "PictCapLb";
    case TStoreAsDlg::Mode::FontFile: return "FontCapLb";
    default: return "FormCapLb";
    }
}

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

} // namespace

QString TQLedit::formFilter(const QString& formsText) {
    return formsText + " (*.ejf *.EJF)";
}

void TQLedit::saveAsForm() {
    if (document_.figures.CountFigures() == 0) {
        showMessage("ErrorLb", "EmptyFormLb");
        return;
    }
    const QString path =
        askSavePath(message("SaveAsFormLb"), formFilter(message("FormsCapLb")), "SaveFormDlg", "EJF");
    if (path.isEmpty()) return;
    if (QFileInfo::exists(path) && !showMessage("WarningLb", "FileExistsLb", true)) return;
    settings_.WorkDirectory = folderOf(path).toStdString();
    const FormFileResult result = saveFormFile(path.toStdString(), document_, commandSettings());
    if (!result.written) showMessage("ErrorLb", result.messageLabel);
}

void TQLedit::openStoreDialog(TStoreAsDlg::Mode mode, const QString& caption, const QString& file,
                              const std::function<bool(const std::string&)>& send,
                              const std::function<void(const std::string&)>& select) {
    const link::PrinterContext& context = printer().context(settings_);
    const link::ObjectKind kind = kindOf(mode);
    const auto names = link::ReceiveNameListShown(context, kind);
    if (!names) return;
    auto store = [&](TStoreAsDlg& shown, const std::string& name) {
        if (!isValidFormName(name)) {
            ShowMessageBox(message("ErrorLb"), message("InvalidNameLb") + " " + QString::fromStdString(name),
                           false, &shown);
            return;
        }
        if (shown.listed(name) &&
            !ShowMessageBox(message("WarningLb"),
                            message(kindWord(mode)) + " \"" + QString::fromStdString(name) + "\" " +
                                message("ExistsLb"),
                            true, &shown))
            return;
        if (!send(name)) return;
        // The dialog stays open for the next object and shows what the printer holds now.
        if (const auto now = link::ReceiveNameListShown(context, kind)) shown.setNames(*now);
    };
    TStoreAsDlg dialog(mode, caption, messages_, {store, select}, this);
    dialog.setNames(*names);
    dialog.exec();
    if (!file.isEmpty()) settings_.WorkDirectory = folderOf(file).toStdString();
}

void TQLedit::storeCurrentLabel() {
    if (document_.figures.CountFigures() == 0) {
        showMessage("ErrorLb", "EmptyFormLb");
        return;
    }
    openStoreDialog(TStoreAsDlg::Mode::CurrentLabel, action("StoreLabelM")->text(), {},
                    [this](const std::string& name) {
                        const link::PrinterContext& context = printer().context(settings_);
                        const bool sent = link::SendFormStream(context, document_, commandSettings(), name);
                        context.link.pause(100);
                        context.endStep();
                        return sent;
                    });
}

void TQLedit::storeFormFile() {
    QFileDialog dialog(this, message("SelectFormLb"), QString::fromStdString(settings_.WorkDirectory),
                       formFilter(message("FormsCapLb")));
    dialog.setObjectName("OpenFormDlg");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("EJF");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().first();
    openStoreDialog(TStoreAsDlg::Mode::FormFile, message("StoreLb") + " " + path, path,
                    [this, path](const std::string& name) {
                        return link::SendFormFile(printer().context(settings_), path.toStdString(), name);
                    });
}

void TQLedit::storeGraphicsFile() {
    const QString path = pickPictureFile(this, message("PictFilesLb"), QString::fromStdString(settings_.WorkDirectory));
    if (path.isEmpty()) return;
    const GraphicLoad load = loadGraphicFile(path.toStdString());
    if (!load.ok()) {
        showMessage("ErrorLb", load.error);
        return;
    }
    openStoreDialog(TStoreAsDlg::Mode::PictureFile, message("StoreLb") + " " + path, path,
                    [this, pcx = load.pcx](const std::string& name) {
                        return link::SendGraphic(printer().context(settings_), name, pcx);
                    });
}

void TQLedit::storeFontFile() {
    const QString path = pickFontFile(this, QString::fromStdString(settings_.WorkDirectory));
    if (path.isEmpty()) return;
    openStoreDialog(TStoreAsDlg::Mode::FontFile, message("StoreLb") + " " + QFileInfo(path).fileName(), path,
                    [this, path](const std::string& name) {
                        return link::SendFont(printer().context(settings_), path.toStdString(), name);
                    });
}

QString TQLedit::chooseOutputFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, message("SelectDirLb"), QString::fromStdString(settings_.OutputDirectory),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!folder.isEmpty()) settings_.OutputDirectory = folder.toStdString();
    return folder;
}

void TQLedit::storeDirectory() {
    const QString folder = chooseOutputFolder();
    if (folder.isEmpty()) return;
    link::StoreDirectory(printer().context(settings_), folder.toStdString());
}

} // namespace etiqora::app
