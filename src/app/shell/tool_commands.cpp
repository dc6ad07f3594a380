// The Tools and Help commands of the main window: the converters, attaching and removing printer fonts,
// the character set viewer, and the printer work they need (the converter's Test, fonts from the printer).
#include "app/i18n/languages.h"
#include "app/printer/obj_list_dlg.h"
#include "app/printer/printer_session.h"
#include "app/shell/main_window.h"
#include "app/tools/chars_dialog.h"
#include "app/tools/color_to_bw_window.h"
#include "app/tools/fonts_dialogs.h"
#include "app/tools/ttf_dialog.h"
#include "link/operations/extraction.h"
#include "link/operations/printer_queries.h"
#include "printer/direct_graphics.h"

namespace etiqora::app {

// The tool windows start in the work folder; a folder chosen there becomes the work folder.
void TQLedit::withWorkFolder(const std::function<void(QString&)>& use) {
    QString folder = QString::fromStdString(settings_.WorkDirectory);
    use(folder);
    settings_.WorkDirectory = folder.toStdString();
}

link::PrinterContext TQLedit::printerContext() { return printer().context(settings_); }

void TQLedit::showColorToBw() {
    withWorkFolder([this](QString& folder) {
        openColorToBw(this, messages_, folder, [this](const Bitmap& bitmap) { printBitmap(bitmap); });
    });
}

bool TQLedit::printBitmap(const Bitmap& bitmap) {
    link::PrinterContext context = printerContext();
    if (!context.link.OpenLink()) return false;
    context.ui.showStep(context.text("SendingPictLb"));
    const bool sent = PrintBitmap(bitmap, document_.setup.Darkness, context.link);
    context.link.CloseLink();
    context.endStep();
    return sent;
}

std::optional<PrinterFontChoice> TQLedit::fetchPrinterFont() {
    TObjListDlg dialog(TObjListDlg::Mode::Font, messages_, objectListActions(link::ObjectKind::Fonts), this);
    if (!dialog.fill()) return std::nullopt;
    dialog.exec();
    if (dialog.picked().empty()) return std::nullopt;
    const auto data = link::FetchPrinterFont(printerContext(), dialog.picked());
    if (!data) return std::nullopt;
    return PrinterFontChoice{dialog.picked().front(), std::vector<std::uint8_t>(data->begin(), data->end())};
}

std::optional<PrinterGraphic> TQLedit::fetchPrinterPicture() {
    std::optional<PrinterGraphic> picked;
    TObjListDlg::Actions actions = objectListActions(link::ObjectKind::Graphics);
    actions.pick = [this, &picked](const std::string& name) {
        const link::PrinterContext& context = printer().context(settings_);
        const auto data = link::FetchPrinterObject(context, link::ObjectKind::Graphics, name);
        // A graphic that did not arrive is reported as such, unless the link already said why.
        if (data || context.link.OpenFailureShown()) context.endStep();
        else context.ui.reportNoResponse(context.text("ErrorLb"), context.text("CantExtractLb"));
        if (data) picked = PrinterGraphic{name, std::vector<std::uint8_t>(data->begin(), data->end())};
    };
    TObjListDlg dialog(TObjListDlg::Mode::Picture, messages_, actions, this);
    if (dialog.fill()) dialog.exec();
    return picked;
}

void TQLedit::showFontConverter() {
    withWorkFolder([this](QString& folder) { openTtfConverter(this, messages_, ttfSession_, folder); });
}

void TQLedit::addNewFont() {
    withWorkFolder([this](QString& folder) {
        const bool added = changeDocument([&](LabelDocument& d) {
            return openAddNewFont(this, d, messages_, folder, [this] { return fetchPrinterFont(); }).has_value();
        });
        if (added) fontsChanged();
    });
}

void TQLedit::removeFont() {
    const bool removed = changeDocument([this](LabelDocument& d) {
        return removeFontCommand(this, d, messages_, screenFonts_.highestResidentFont());
    });
    if (removed) fontsChanged();
}

// After the label's downloaded fonts changed: a window that keeps a list of the label's fonts rebuilds
// it here; the label is redrawn.
void TQLedit::fontsChanged() { renderLabel(); }

void TQLedit::showCharSets() {
    if (languages_) charsView_.codePageNames = languages_->codePageNames();
    openCharsViewer(this, document_, screenFonts_, renderSettings(), charsView_);
}

void TQLedit::closePrinter() {
    if (printer_) printer_->link().Disconnect();
}

} // namespace etiqora::app
