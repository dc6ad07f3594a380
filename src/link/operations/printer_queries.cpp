// Printer queries: identification, memory and name lists.
#include "link/operations/printer_queries.h"

#include <algorithm>

#include "printer/replies/printer_identity.h"
#include "printer/replies/reply_limits.h"

namespace etiqora::link {
namespace {

// A reply that never reaches its end line is cut off after this many lines.
constexpr int MaxIdentificationLines = 256;
constexpr int MaxVariableLines = 256;

const char* listCommand(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Forms: return "\r\nUF\r\n";
    case ObjectKind::Graphics: return "\r\nUG\r\n";
    case ObjectKind::Fonts: return "\r\nUE\r\n";
    }
    return "";
}

// Sends the list command and reads the count and the names, each of at most `nameChars` characters, on
// an open link.
std::optional<std::vector<std::string>> readNameList(PrinterLink& link, ObjectKind kind,
                                                     int nameChars = replies::NameLine) {
    link.SendCommand("%s", listCommand(kind));
    if (link.LinkFailed()) return std::nullopt;
    std::string line;
    link.ReadReply(line, replies::CountLine);
    if (link.NoResponse()) return std::nullopt;
    unsigned count = replies::parseNameCount(line);
    std::vector<std::string> names;
    for (unsigned i = 0; i < count; ++i) {
        link.ReadReply(line, nameChars);
        if (link.NoResponse()) return std::nullopt;
        names.push_back(replies::trimmedName(line));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Asks for the memory use on an open link; the reply line, or nothing when the link failed or the
// printer did not answer.
std::optional<std::string> readMemoryLine(PrinterLink& link) {
    link.SendCommand("\r\nUM\r\n");
    std::string line;
    if (!link.LinkFailed()) link.ReadReply(line, replies::MemoryLine);
    if (link.LinkFailed() || link.NoResponse()) return std::nullopt;
    return line;
}

bool readIdentification(PrinterLink& link, PrinterInfo& info) {
    link.SendCommand("\r\nU@\r\n");
    if (link.LinkFailed()) return false;
    link.ReadReply(info.identification, replies::IdentificationLine);
    if (link.NoResponse()) return false;
    std::string line;
    for (int i = 0; i < MaxIdentificationLines; ++i) {
        link.ReadReply(line, replies::FurtherIdentificationLine);
        if (link.NoResponse()) return false;
        if (replies::endsIdentification(line)) break;
    }
    info.printerType = replies::printerTypeOfIdentification(info.identification);
    return true;
}

} // namespace

std::optional<PrinterInfo> ReadPrinterInfo(const PrinterContext& context) {
    PrinterLink& link = context.link;
    if (!link.OpenLink()) return std::nullopt;
    PrinterInfo info;
    std::optional<PrinterInfo> result;
    if (readIdentification(link, info)) {
        if (auto line = readMemoryLine(link)) {
            info.memory = replies::parseMemoryLine(*line).value_or(replies::MemoryUsage{});
            bool complete = true;
            for (ObjectKind kind : {ObjectKind::Forms, ObjectKind::Graphics, ObjectKind::Fonts}) {
                auto names = readNameList(link, kind);
                if (!names) {
                    complete = false;
                    break;
                }
                info.names[static_cast<std::size_t>(kind)] = std::move(*names);
            }
            if (complete) result = std::move(info);
        }
    }
    link.CloseLink();
    return result;
}

std::string kindNodeText(const PrinterInfo& info, ObjectKind kind, const MessageTable& messages) {
    static constexpr const char* captions[] = {"FormsCapLb", "PicturesCapLb", "FontsCapLb"};
    const std::uint32_t used[] = {info.memory.forms, info.memory.graphics, info.memory.fonts};
    auto index = static_cast<std::size_t>(kind);
    return messages.text(captions[index]) + " (" + std::to_string(used[index]) + " " +
           messages.text("BytesLb") + ")";
}

std::string storageStatusText(const PrinterInfo& info, const MessageTable& messages) {
    std::uint64_t used = std::uint64_t{info.memory.forms} + info.memory.graphics + info.memory.fonts;
    return std::to_string(info.fileCount()) + " " + messages.text("FilesLb") + " , " + std::to_string(used) +
           " " + messages.text("BytesLb") + " , " + std::to_string(info.memory.free) + " " +
           messages.text("FreeLb");
}

std::optional<int> changedPrinterType(int current, const PrinterInfo& info) {
    if (!info.printerType || *info.printerType == current) return std::nullopt;
    return info.printerType;
}

std::optional<std::vector<std::string>> ReceiveNameList(const PrinterContext& context, ObjectKind kind) {
    if (!context.link.OpenLink()) return std::nullopt;
    auto names = readNameList(context.link, kind);
    context.link.CloseLink();
    return names;
}

std::optional<FormObjectNames> ReceiveFormObjectNames(const PrinterContext& context) {
    PrinterLink& link = context.link;
    if (!link.OpenLink()) return std::nullopt;
    std::optional<FormObjectNames> names;
    if (auto graphics = readNameList(link, ObjectKind::Graphics, replies::FormObjectNameLine)) {
        // What the printer still sends after the graphics list must not be read as the fonts list.
        link.pause(100);
        char byte;
        while (link.ReadByte(byte)) {
        }
        if (auto fonts = readNameList(link, ObjectKind::Fonts, replies::FormObjectNameLine))
            names = FormObjectNames{std::move(*graphics), std::move(*fonts)};
    }
    link.CloseLink();
    return names;
}

std::optional<std::vector<std::string>> ReceiveNameListShown(const PrinterContext& context, ObjectKind kind) {
    static constexpr const char* steps[] = {"RecFormsLb", "RecPicsLb", "RecFontsLb"};
    context.ui.showStep(context.text(steps[static_cast<int>(kind)]));
    auto names = ReceiveNameList(context, kind);
    context.endStep();
    return names;
}

std::optional<KindListing> ReceiveKindListing(const PrinterContext& context, ObjectKind kind) {
    PrinterLink& link = context.link;
    if (!link.OpenLink()) return std::nullopt;
    std::optional<KindListing> listing;
    auto line = readMemoryLine(link);
    if (line && !line->empty()) {
        auto names = readNameList(link, kind);
        if (names) listing = KindListing{replies::parseMemoryLine(*line).value_or(replies::MemoryUsage{}), std::move(*names)};
    }
    link.CloseLink();
    return listing;
}

std::optional<std::string> QueryFormName(const PrinterContext& context) {
    PrinterLink& link = context.link;
    if (!link.OpenLink()) return std::nullopt;
    link.SendCommand("\r\nFA\r\n");
    std::optional<std::string> name;
    if (!link.LinkFailed()) {
        context.ui.showStep(context.text("RecFormNameLb"));
        std::string line;
        link.ReadReply(line, replies::FormNameLine);
        if (!link.NoResponse()) name = line;
        context.endStep();
    }
    link.CloseLink();
    return name;
}

std::optional<std::vector<replies::VariableRecord>> ReceiveVariableRecords(const PrinterContext& context) {
    PrinterLink& link = context.link;
    if (!link.OpenLink()) return std::nullopt;
    link.SendCommand("\r\n\nVI\r\n");
    std::optional<std::vector<replies::VariableRecord>> records;
    if (!link.LinkFailed()) records.emplace();
    std::string line;
    for (int i = 0; records && i < MaxVariableLines; ++i) {
        link.ReadReply(line, replies::VariableLine);
        if (link.NoResponse()) records.reset();
        else if (replies::endsVariableList(line)) break;
        else if (auto record = replies::parseVariableLine(line)) records->push_back(std::move(*record));
    }
    link.CloseLink();
    return records;
}

} // namespace etiqora::link
