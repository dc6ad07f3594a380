// Storing and deleting printer objects.
#include "link/operations/storage_operations.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "render/pictures/picture_readers.h"

namespace etiqora::link {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t SendBuffer = 262144;
constexpr int MaxFolderFileName = 12;

std::optional<std::vector<std::uint8_t>> readWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The block of 256 CR bytes and one LF that ends a graphic or font download.
bool sendDownloadEnd(PrinterLink& link) {
    std::string end(256, '\r');
    end += '\n';
    link.SendBytes(end);
    return !link.LinkFailed();
}

bool printableName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u >= 32 && u != '"' && u != 127;
    });
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Reads a file to send; "Can't open file" when it cannot be read.
std::optional<std::vector<std::uint8_t>> readFileToSend(const PrinterContext& context, const fs::path& path) {
    auto data = readWholeFile(path);
    if (!data) context.ui.message(context.text("ErrorLb"), context.text("CantOpenFileLb"));
    return data;
}

// A graphic or font download: delete the old object, wait, then the store command, the data and the
// closing block of CR bytes.
bool sendDownload(const PrinterContext& context, const std::string& deleteCommand, int pauseMs,
                  std::string_view stepLabel, const std::string& name, const std::string& storeCommand,
                  std::string_view payload) {
    PrinterLink& link = context.link;
    if (!link.OpenLink()) return false;
    link.SendBytes(deleteCommand);
    if (!link.LinkFailed()) {
        link.pause(pauseMs);
        context.ui.showStep(context.textWithName(stepLabel, name));
        link.SendBytes(storeCommand);
        if (!link.LinkFailed()) link.SendBytes(payload);
        if (!link.LinkFailed()) sendDownloadEnd(link);
        context.endStep();
    }
    link.CloseLink();
    return !link.LinkFailed();
}

// Sends the delete command of the kind for every name on an open link, stopping at a failed write.
void sendDeletes(PrinterLink& link, ObjectKind kind, const std::vector<std::string>& names) {
    static constexpr const char* commands[] = {"\r\nFK\"%s\"\r\n", "\r\nGK\"%s\"\r\n", "\r\nEK\"%s\"\r\n"};
    for (const std::string& name : names) {
        link.SendCommand(commands[static_cast<int>(kind)], name.c_str());
        if (link.LinkFailed()) break;
    }
}

// Deletes the named objects of one kind on the printer; true unless the link failed.
bool deleteOnLink(const PrinterContext& context, ObjectKind kind, const std::vector<std::string>& names) {
    PrinterLink& link = context.link;
    if (!link.OpenLink()) return false;
    sendDeletes(link, kind, names);
    link.CloseLink();
    return !link.LinkFailed();
}

} // namespace

bool SendGraphic(const PrinterContext& context, const std::string& name, std::span<const std::uint8_t> pcx) {
    return sendDownload(context, "\r\n\nGK\"" + name + "\"\n", 100, "StorePictLb", name,
                        "GM\"" + name + "\"" + std::to_string(pcx.size()) + "\n", asText(pcx));
}

bool SendFont(const PrinterContext& context, const fs::path& file, const std::string& name) {
    auto data = readFileToSend(context, file);
    if (!data) return false;
    std::span<const std::uint8_t> font = std::span(*data).subspan(fontDataStart(*data));
    return sendDownload(context, "\r\n\nEK\"" + name + "\"\r\n", 150, "StoreFontLb", name,
                        "ES\"" + name + "\"", asText(font));
}

bool SendFormFile(const PrinterContext& context, const fs::path& file, const std::string& name) {
    auto data = readFileToSend(context, file);
    if (!data) return false;
    PrinterLink& link = context.link;
    if (!link.OpenLink()) return false;
    link.SendCommand("\r\n\nN\r\n");
    if (!link.LinkFailed()) {
        context.ui.showStep(context.textWithName("StoreFormLb", name));
        link.SendCommand("FK\"%s\"\r\n", name.c_str());
        if (!link.LinkFailed()) link.pause(150);
        if (!link.LinkFailed()) link.SendCommand("FS\"%s\"\r\n", name.c_str());
        for (std::size_t at = 0; at < data->size() && !link.LinkFailed(); at += SendBuffer)
            link.SendBytes(asText(std::span(*data).subspan(at, std::min(SendBuffer, data->size() - at))));
        if (!link.LinkFailed()) link.SendCommand("\r\nFE\r\n");
        if (!link.LinkFailed()) link.SendCommand("FR\"%s\"\r\n", name.c_str());
        context.endStep();
    }
    link.CloseLink();
    return !link.LinkFailed();
}

std::vector<FolderEntry> scanStoreFolder(const fs::path& folder) {
    static constexpr std::pair<const char*, ObjectKind> groups[] = {
        {".EJF", ObjectKind::Forms}, {".BMP", ObjectKind::Graphics}, {".VFT", ObjectKind::Fonts}};
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<FolderEntry> entries;
    for (auto [extension, kind] : groups) {
        for (const fs::path& path : files) {
            std::string fileName = path.filename().string();
            if (fileName.size() > MaxFolderFileName || fileName.size() <= 4) continue;
            if (upper(path.extension().string()) != extension) continue;
            std::string name = fileName.substr(0, fileName.size() - 4);
            if (printableName(name)) entries.push_back({kind, name, path});
        }
    }
    return entries;
}

FolderStoreResult StoreDirectory(const PrinterContext& context, const fs::path& folder) {
    FolderStoreResult result;
    for (const FolderEntry& entry : scanStoreFolder(folder)) {
        bool sent = false;
        switch (entry.kind) {
        case ObjectKind::Forms: sent = SendFormFile(context, entry.path, entry.name); break;
        case ObjectKind::Graphics: {
            GraphicLoad load = loadGraphicFile(entry.path);
            if (!load.ok()) {
                context.ui.message(context.text("ErrorLb"), context.text(load.error));
                continue;
            }
            sent = SendGraphic(context, entry.name, load.pcx);
            break;
        }
        case ObjectKind::Fonts: sent = SendFont(context, entry.path, entry.name); break;
        }
        if (context.link.LinkFailed()) {
            result.failed = true;
            break;
        }
        if (sent) ++result.stored;
    }
    return result;
}

bool DeleteObjects(const PrinterContext& context, ObjectKind kind, const std::vector<std::string>& names) {
    if (names.empty()) return false;
    const char* question = names.size() == 1 ? "DeleteFileLb" : "DeleteFilesLb";
    if (!context.ui.ask(context.text("WarningLb"), context.text(question))) return false;
    return deleteOnLink(context, kind, names);
}

bool DeleteObject(const PrinterContext& context, ObjectKind kind, const std::string& name) {
    return deleteOnLink(context, kind, {name});
}

} // namespace etiqora::link
