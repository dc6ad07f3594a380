// The main window's commands that show what the printer holds: the Files and Forms panel, the printer
// tree with its delete, save and open, the object list's reading, and opening a stored form.
#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>

#include "app/printer/files_dlg.h"
#include "app/printer/obj_list_dlg.h"
#include "app/printer/printer_session.h"
#include "app/printer/printer_tree_dlg.h"
#include "app/shell/main_window.h"
#include "app/shell/message_box.h"
#include "link/operations/extraction.h"
#include "link/operations/label_transfer.h"
#include "link/operations/printer_queries.h"
#include "link/operations/storage_operations.h"

namespace etiqora::app {

bool TQLedit::openPrinterForm(const std::string& name) {
    return maySaveChanges() && receivePrinterForm(name);
}

bool TQLedit::receivePrinterForm(const std::string& name) {
    const link::PrinterContext& context = printer().context(settings_);
    const bool silent = link::OpenPrinterForm(context, document_, commandSettings(), name);
    replaceDocument({});
    printCounts_.formName.clear();
    if (!silent) statusFields_[2]->setText(message("LabelCapLb") + ": " + QString::fromStdString(name));
    return !silent;
}

void TQLedit::saveExtracted(link::ObjectKind kind, const std::string& name) {
    struct Dialog {
        const char* title;
        const char* suffix;
        const char* filesLabel;
        QString (*filter)(const QString& filesText);
    };
    static constexpr Dialog dialogs[] = {
        {"SaveFormLb", "EJF", "FormsCapLb", &TQLedit::formFilter},
        {"SavePictLb", "BMP", "PictFilesLb",
         [](const QString& filesText) { return filesText + " (*.bmp *.BMP);;PCX files (*.pcx *.PCX)"; }},
        {"SaveFontLb", "VFT", "FontsCapLb",
         [](const QString& filesText) { return filesText + " (*.vft *.VFT)"; }}};
    const Dialog& d = dialogs[static_cast<int>(kind)];
    // The extraction asks before it overwrites a file.
    const QString path =
        askSavePath(message(d.title), d.filter(message(d.filesLabel)), "SaveExtractedDlg", d.suffix);
    if (path.isEmpty()) return;
    settings_.WorkDirectory = QFileInfo(path).absolutePath().toStdString();
    const link::PrinterContext& context = printer().context(settings_);
    const std::filesystem::path target = path.toStdString();
    constexpr auto interactive = link::ExtractMode::Interactive;
    switch (kind) {
    case link::ObjectKind::Forms: link::ExtractForm(context, name, target, interactive); break;
    case link::ObjectKind::Graphics: link::ExtractGraphic(context, name, target, interactive); break;
    case link::ObjectKind::Fonts: link::ExtractFont(context, name, target, interactive); break;
    }
}

std::optional<link::PrinterInfo> TQLedit::readPrinterInfo() {
    const link::PrinterContext& context = printer().context(settings_);
    std::optional<link::PrinterInfo> info = link::ReadPrinterInfo(context);
    context.endStep();
    if (!info) return info;
    if (const auto type = link::changedPrinterType(settings_.PrinterType, *info)) {
        settings_.PrinterType = *type;
        applyPrinterType();
        layoutToolBar();
        ShowMessageBox(message("PrinterCapLb"), QString::fromStdString(info->identification), false, this);
    }
    return info;
}

bool TQLedit::showFilesInPrinter() {
    std::optional<link::PrinterInfo> info = readPrinterInfo();
    if (!info) return false;
    TPrinterTreeDlg::Actions actions;
    actions.edit = [this](const std::string& name) {
        if (!maySaveChanges()) return false;
        receivePrinterForm(name);
        return true;
    };
    actions.saveOne = [this](const PrinterObject& object) { saveExtracted(object.kind, object.name); };
    actions.saveMany = [this](const std::vector<PrinterObject>& objects) {
        const QString folder = chooseOutputFolder();
        if (folder.isEmpty()) return;
        const link::PrinterContext& context = printer().context(settings_);
        for (const PrinterObject& object : objects)
            if (!link::SaveExtractedTo(context, object.kind, object.name, folder.toStdString()) &&
                context.link.NoResponse())
                break;
    };
    actions.remove = [this](link::ObjectKind kind, const std::vector<std::string>& names) {
        return link::DeleteObjects(printer().context(settings_), kind, names);
    };
    actions.read = [this] { return readPrinterInfo(); };
    TPrinterTreeDlg dialog(messages_, expandedKinds_, actions, this);
    dialog.fill(*info);
    dialog.exec();
    return dialog.closedByEdit();
}

TObjListDlg::Actions TQLedit::objectListActions(link::ObjectKind kind) {
    TObjListDlg::Actions actions;
    actions.receive = [this, kind] {
        const link::PrinterContext& context = printer().context(settings_);
        context.ui.showStep(context.text(kind == link::ObjectKind::Graphics ? "RecPicsLb" : "RecFontsLb"));
        std::optional<link::KindListing> listing = link::ReceiveKindListing(context, kind);
        context.endStep();
        return listing;
    };
    actions.remove = [this, kind](const std::string& name) {
        return link::DeleteObject(printer().context(settings_), kind, name);
    };
    return actions;
}

void TQLedit::showFilesAndForms() {
    TFilesDlg::Actions actions;
    actions.newLabel = [this] { newLabel(); };
    actions.openLabel = [this] {
        frame_->ensureVisible(0, 0);
        openLabelDialog();
    };
    actions.saveAsLabel = [this] { saveAsLabel(); };
    actions.saveAsForm = [this] { saveAsForm(); };
    actions.storeCurrentLabel = [this] { storeCurrentLabel(); };
    actions.storeForm = [this] { storeFormFile(); };
    actions.storeGraphics = [this] { storeGraphicsFile(); };
    actions.storeFont = [this] { storeFontFile(); };
    actions.inPrinter = [this] { return showFilesInPrinter(); };
    TFilesDlg dialog(actions, this);
    dialog.exec();
}

} // namespace etiqora::app
