// Storing the current label as a form, receiving a stored form and the test print.
#include "link/operations/label_transfer.h"

#include <algorithm>

#include "link/operations/extraction.h"
#include "link/operations/printer_queries.h"
#include "link/operations/variable_operations.h"
#include "printer/form_import.h"
#include "printer/print_stream.h"
#include "printer/replies/reply_limits.h"
#include "printer/store_form.h"
#include "printer/stored_objects.h"

namespace etiqora::link {

namespace {

// The FI listing through the importer, up to the line that ends in NUL; false on a time-out.
bool importListing(const PrinterContext& context, const std::string& name, FormImport& import) {
    PrinterLink& link = context.link;
    link.SendCommand("\r\nFI\"%s\"\r\n", name.c_str());
    if (link.LinkFailed()) return false;
    std::size_t received = 0;
    std::string line;
    while (received <= replies::FormListingBuffer) {
        link.ReadReply(line, replies::FormListingLine);
        if (link.NoResponse()) return false;
        if (!line.empty()) ImportFormLine(line, import);
        if (link.NulReceived()) return true;
        received += line.size() + 2;
    }
    return false;
}

bool attachPictures(const PrinterContext& context, LabelDocument& document,
                    const std::vector<std::string>& graphics) {
    for (const std::string& name : graphics) {
        const bool used = std::any_of(document.figures.begin(), document.figures.end(), [&](const Figure& f) {
            return f.kind == FigureKind::Picture && !f.block &&
                   f.payload.getString(picture_fields::name) == name;
        });
        if (!used) continue;
        const std::optional<std::string> pcx = FetchPrinterObject(context, ObjectKind::Graphics, name);
        if (!pcx) return false;
        attachPicture(document, name, *pcx);
    }
    return true;
}

} // namespace

bool SendFormStream(const PrinterContext& context, const LabelDocument& document,
                    const CommandSettings& settings, const std::string& name) {
    PrinterLink& link = context.link;
    if (!isValidFormName(name) || !link.OpenLink()) return false;
    context.ui.showStep(context.textWithName("StoreCurrAsLb", name));
    const bool sent = emitStoreFormStream(document, settings, name, link);
    link.CloseLink();
    return sent;
}

bool ReceiveForm(const PrinterContext& context, LabelDocument& document, const CommandSettings& settings,
                 const std::string& name) {
    const std::optional<FormObjectNames> objects = ReceiveFormObjectNames(context);
    PrinterLink& link = context.link;
    if (!objects || !link.OpenLink()) return false;
    document.NewLabel();
    FormImport import(document);
    import.printerType = settings.printerType;
    import.eastAsianFont = settings.eastAsianFont;
    import.graphics = objects->graphics;
    const bool listed = importListing(context, name, import);
    link.CloseLink();
    if (!listed || !attachPictures(context, document, objects->graphics)) return false;
    const bool fontsAttached =
        attachFonts(document, objects->fonts, settings.highestResidentFont(), [&](const std::string& font) {
            return FetchPrinterObject(context, ObjectKind::Fonts, font);
        });
    if (!fontsAttached || !link.OpenLink()) return false;
    link.SendCommand("\r\nFR\"%s\"\r\n", name.c_str());
    if (link.LinkFailed()) {
        link.CloseLink();
        return false;
    }
    context.ui.showStep(context.text("RecVarsLb"));
    ReceiveVariables(context, document.variables, true, document.setup.Language);
    link.CloseLink();
    return !link.NoResponse();
}

bool OpenPrinterForm(const PrinterContext& context, LabelDocument& document, const CommandSettings& settings,
                     const std::string& name) {
    context.ui.showStep(context.textWithName("ReceiveFormLb", name));
    const bool received = ReceiveForm(context, document, settings, name);
    if (!received) document.figures.ClearFigures();
    context.endStep();
    return !received;
}

bool TestPrint(const PrinterContext& context, LabelDocument& document, const CommandSettings& settings,
               unsigned copies) {
    PrinterLink& link = context.link;
    if (!link.OpenLink()) return false;
    const bool sent = emitPrintStream(document, settings, copies, link);
    link.CloseLink();
    if (sent) document.variables.AdvanceCounters(1);
    return sent;
}

std::optional<StoredObjectNames> MissingStoredObjects(const PrinterContext& context,
                                                      const LabelDocument& document,
                                                      const CommandSettings& settings) {
    StoredObjectNames missing = storedObjectsNamed(document, settings);
    for (const auto& [kind, names] :
         {std::pair{ObjectKind::Graphics, &missing.graphics}, std::pair{ObjectKind::Fonts, &missing.fonts}}) {
        if (names->empty()) continue;
        const std::optional<std::vector<std::string>> held = ReceiveNameList(context, kind);
        if (!held) return std::nullopt;
        std::erase_if(*names, [&](const std::string& name) {
            return std::find(held->begin(), held->end(), name) != held->end();
        });
    }
    return missing;
}

} // namespace etiqora::link
