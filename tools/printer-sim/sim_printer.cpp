// The virtual printer's command interpreter.
#include "sim_printer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace etiqora::sim {
namespace {

constexpr std::size_t MemorySize = 1 << 20;
constexpr std::size_t MaxLine = 8192;
constexpr std::size_t MaxFontData = 49152;
constexpr std::size_t MaxGraphicData = 65535;
constexpr std::size_t MaxRasterData = 4 << 20;
constexpr int MaxLabelsPerJob = 999 * 999;

std::string_view dropSpaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

int numberAt(std::string_view text, std::size_t& pos, int fallback) {
    int value = fallback;
    bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
    auto [end, error] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
    if (error != std::errc()) return fallback;
    pos = static_cast<std::size_t>(end - text.data());
    return negative ? -value : value;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

const std::string* findData(const std::vector<NamedData>& store, const std::string& name) {
    for (auto& entry : store)
        if (entry.first == name) return &entry.second;
    return nullptr;
}

template <typename Store> void eraseNamed(Store& store, const std::string& name) {
    std::erase_if(store, [&](const auto& entry) { return name == "*" || entry.first == name; });
}

template <typename Store> std::vector<std::string> namesOf(const Store& store) {
    std::vector<std::string> names;
    for (const auto& entry : store) names.push_back(entry.first);
    return names;
}

// A form's lines as they take the printer's memory: each with its CR LF.
std::size_t linesBytes(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    for (const std::string& line : lines) total += line.size() + 2;
    return total;
}

template <typename Store> std::size_t bytesOf(const Store& store) {
    std::size_t total = 0;
    for (const auto& entry : store) total += entry.second.size();
    return total;
}

// Lines that change the printer's settings until another job changes them again.
bool isSettingLine(std::string_view line) {
    static constexpr std::string_view numbered = "qQDSIR";
    if (line.size() > 1 && numbered.find(line[0]) != std::string_view::npos &&
        std::isdigit(static_cast<unsigned char>(line[1])))
        return true;
    return line == "ZT" || line == "ZB" || line == "j0" || line == "j1" || line.starts_with("TD") ||
           line.starts_with("TT");
}

// V00,... and C0,...: a variable or counter definition.
bool isDefinitionLine(std::string_view line) {
    return (line[0] == 'V' || line[0] == 'C') && line.size() > 2 &&
           std::isdigit(static_cast<unsigned char>(line[1]));
}

} // namespace

std::optional<std::string> quotedName(std::string_view line) {
    if (line.size() < 4 || line[2] != '"') return std::nullopt;
    auto close = line.find('"', 3);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(3, close - 3));
}

std::optional<RasterHeader> rasterHeader(std::string_view line) {
    if (!line.starts_with("GW")) return std::nullopt;
    RasterHeader header;
    std::size_t pos = 2;
    for (int* field : {&header.x, &header.y, &header.bytesPerRow, &header.rows}) {
        const std::size_t start = pos;
        *field = numberAt(line, pos, 0);
        if (pos == start || pos >= line.size() || line[pos] != ',') return std::nullopt;
        ++pos;
    }
    header.length = pos;
    if (header.bytesPerRow <= 0 || header.rows <= 0 || header.dataLength() > MaxRasterData)
        return std::nullopt;
    return header;
}

std::optional<std::size_t> fontDataLength(std::string_view data) {
    if (data.size() < 3) return std::nullopt;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
    if (byte(0) == 0 || byte(1) != 0) return 0;
    std::size_t pos = 3;
    for (int i = 0; i < byte(0); ++i) {
        if (pos + 3 > data.size()) return std::nullopt;
        pos += 3 + static_cast<std::size_t>(byte(2)) * byte(pos + 2);
        if (pos > MaxFontData) return 0;
    }
    if (pos > data.size()) return std::nullopt;
    return pos;
}

SimPrinter::SimPrinter(std::string model) : model_(std::move(model)) {
    settings_ = {{"q", "q608"}, {"Q", "Q1218,24"}};
}

std::vector<std::string> SimPrinter::settingLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : settings_) lines.push_back(entry.second);
    return lines;
}

void SimPrinter::takeSetting(std::string_view line) {
    std::string key(line.substr(0, 1));
    if (line.starts_with("TD") || line.starts_with("TT")) key = line.substr(0, 2);
    for (auto& entry : settings_)
        if (entry.first == key) {
            entry.second = line;
            return;
        }
    settings_.emplace_back(key, line);
}

void SimPrinter::defineVariable(std::string_view line) {
    // V00,25,N,"prompt" and C01,5,L0,+1,"prompt"
    SimVariable variable;
    variable.counter = line[0] == 'C';
    std::size_t pos = 1;
    variable.index = numberAt(line, pos, -1);
    if (variable.index < 0 || pos >= line.size() || line[pos] != ',') return;
    ++pos;
    variable.length = numberAt(line, pos, 0);
    if (pos + 1 >= line.size() || line[pos] != ',') return;
    variable.justify = line[++pos];
    ++pos;
    if (pos < line.size() && line[pos] != ',') variable.pad = line[pos++];
    if (pos >= line.size() || line[pos] != ',') return;
    ++pos;
    if (variable.counter) {
        variable.step = numberAt(line, pos, 0);
        if (pos >= line.size() || line[pos] != ',') return;
        ++pos;
    }
    if (pos < line.size() && line[pos] == '"') {
        for (++pos; pos < line.size() && line[pos] != '"'; ++pos) {
            if (line[pos] == '\\' && pos + 1 < line.size()) ++pos;
            variable.prompt += line[pos];
        }
    }
    std::erase_if(job_.variables, [&](const SimVariable& v) {
        return v.counter == variable.counter && v.index == variable.index;
    });
    job_.variables.push_back(variable);
    std::stable_sort(job_.variables.begin(), job_.variables.end(),
                     [](const SimVariable& a, const SimVariable& b) {
                         return a.counter != b.counter ? !a.counter : a.index < b.index;
                     });
}

void SimPrinter::recallForm(const std::string& name) {
    job_ = PrintJob{};
    currentForm_.clear();
    for (const auto& [formName, lines] : forms_) {
        if (formName != name) continue;
        currentForm_ = name;
        for (const std::string& line : lines) {
            if (isSettingLine(line)) {
                takeSetting(line);
                continue;
            }
            job_.lines.push_back(line);
            if (isDefinitionLine(line))
                defineVariable(line);
        }
    }
}

void SimPrinter::eraseForms(const std::string& name) {
    for (const auto& [formName, lines] : forms_)
        if (name == "*" || formName == name) formBytes_ -= linesBytes(lines);
    eraseNamed(forms_, name);
}

bool SimPrinter::storeLine(std::string_view line) {
    if (!storing_) return false;
    if (line == "FE") {
        eraseForms(storing_->first);
        forms_.push_back(std::move(*storing_));
        storing_.reset();
    } else if (!line.empty()) {
        appendToStoredForm(std::string(line));
    }
    return true;
}

void SimPrinter::appendToStoredForm(std::string line) {
    // Like a real printer's, the memory is finite: lines past it are lost.
    const std::size_t size = line.size() + 2;
    if (usedBytes() + size > MemorySize) return;
    storing_->second.push_back(std::move(line));
    formBytes_ += size;
}

std::string SimPrinter::handleLine(std::string_view line) {
    if (valuesRead_ < valuesExpected_) {
        job_.variables[valuesRead_++].value = line;
        return {};
    }
    if (storeLine(line)) return {};
    line = dropSpaces(line);
    if (line.empty()) return {};
    std::optional<std::string> name = quotedName(line);

    if (line == "U@") return identification();
    if (line == "UM") return memoryLine();
    if (line == "UF") return nameList(namesOf(forms_));
    if (line == "UG") return nameList(namesOf(graphics_));
    if (line == "UE") return nameList(namesOf(fonts_));
    if (line == "FA") return currentForm_ + "\r\n";
    if (line == "VI") return variableList();
    if (line == "PI") return pauseStatus();
    if (line == "PC") return paused_ ? printLabels(job_.sets * job_.copies - jobPrinted_) : std::string();
    if (line == "TI") return clock_ + "\r\n";
    if (line == "^?SW") return switches_ + "\r\n";
    if (line == "cal") return "Calibration OK\r\n";
    if (line == "N") {
        job_ = PrintJob{};
        currentForm_.clear();
        return {};
    }
    if (line == "?") {
        valuesExpected_ = job_.variables.size();
        valuesRead_ = 0;
        return {};
    }
    if (line.starts_with("TS")) {
        int m = 0, d = 0, y = 0, hh = 0, mm = 0, ss = 0;
        if (std::sscanf(std::string(line).c_str(), "TS%d,%d,%d,%d,%d,%d", &m, &d, &y, &hh, &mm, &ss) == 6) {
            char text[64];
            std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d:%02d", m % 100, d % 100, y % 100,
                          hh % 100, mm % 100, ss % 100);
            clock_ = text;
        }
        return {};
    }
    if (line.size() == 13 && line[0] == '^' && line.find_first_not_of("01", 1) == std::string_view::npos) {
        switches_ = line.substr(1);
        return {};
    }
    if (name) {
        if (line.starts_with("FK")) eraseForms(*name);
        else if (line.starts_with("FS")) storing_.emplace(*name, std::vector<std::string>{});
        else if (line.starts_with("FR")) recallForm(*name);
        else if (line.starts_with("FI")) return formListing(*name);
        else if (line.starts_with("GK")) eraseNamed(graphics_, *name);
        else if (line.starts_with("GI")) return dataReply(graphics_, *name);
        else if (line.starts_with("EK")) eraseNamed(fonts_, *name);
        else if (line.starts_with("EI")) return dataReply(fonts_, *name);
        else job_.lines.emplace_back(line);
        return {};
    }
    if (line[0] == 'P' && (line.size() == 1 || std::isdigit(static_cast<unsigned char>(line[1]))))
        return print(line.substr(1));
    if (isSettingLine(line)) {
        takeSetting(line);
        return {};
    }
    if (isDefinitionLine(line))
        defineVariable(line);
    if (job_.lines.size() < MaxLine) job_.lines.emplace_back(line);
    return {};
}

void SimPrinter::takeRaster(std::string command) {
    if (storing_) {
        appendToStoredForm(std::move(command));
    } else if (job_.lines.size() < MaxLine) {
        job_.lines.push_back(std::move(command));
    }
}

void SimPrinter::storeGraphic(std::string name, std::string pcx) {
    eraseNamed(graphics_, name);
    if (usedBytes() + pcx.size() <= MemorySize) graphics_.emplace_back(std::move(name), std::move(pcx));
}

void SimPrinter::storeFont(std::string name, std::string data) {
    eraseNamed(fonts_, name);
    if (usedBytes() + data.size() <= MemorySize) fonts_.emplace_back(std::move(name), std::move(data));
}

std::size_t SimPrinter::formBytes() const {
    return formBytes_;
}

std::size_t SimPrinter::usedBytes() const {
    return formBytes() + bytesOf(graphics_) + bytesOf(fonts_);
}

std::string SimPrinter::identification() const {
    return model_ + " V4.10 etiqora virtual printer\r\nMemory " + std::to_string(MemorySize / 1024) +
           " KB\r\nTD y4.mn.dd\r\n";
}

std::string SimPrinter::memoryLine() const {
    return std::to_string(formBytes()) + "," + std::to_string(bytesOf(graphics_)) + "," +
           std::to_string(bytesOf(fonts_)) + "," +
           std::to_string(MemorySize - std::min(usedBytes(), MemorySize)) + "\r\n";
}

std::string SimPrinter::nameList(const std::vector<std::string>& names) const {
    std::string reply = std::to_string(names.size()) + "\r\n";
    for (const std::string& name : names) reply += name + "\r\n";
    return reply;
}

std::string SimPrinter::formListing(const std::string& name) const {
    std::string reply;
    for (const auto& [formName, lines] : forms_)
        if (formName == name)
            for (const std::string& line : lines) reply += line + "\r\n";
    return reply + '\0';
}

std::string SimPrinter::dataReply(const std::vector<NamedData>& store, const std::string& name) const {
    const std::string* data = findData(store, name);
    std::size_t length = data ? data->size() : 0;
    std::string reply = {static_cast<char>(length >> 8 & 0xFF), static_cast<char>(length & 0xFF)};
    return data ? reply + *data : reply;
}

std::string SimPrinter::variableList() const {
    std::string reply;
    char head[32];
    for (const SimVariable& v : job_.variables) {
        std::snprintf(head, sizeof head, "%c%02d,%2d,%c%c,", v.counter ? 'C' : 'V', v.index % 100,
                      v.length % 100, v.justify, v.pad);
        reply += head;
        if (v.counter) reply += (v.step >= 0 ? "+" : "") + std::to_string(v.step) + ",";
        reply += "\"" + escaped(v.prompt) + "\",\"" + escaped(v.value) + "\"\r\n";
    }
    return reply + '\0';
}

std::string SimPrinter::pauseStatus() const {
    int sets = 0, copies = 0, remainingSets = 0, remainingCopies = 0;
    if (paused_) {
        sets = job_.sets;
        copies = job_.copies;
        // A finished set still counts as remaining, with no copies left in it.
        bool setDone = jobPrinted_ % copies == 0;
        remainingSets = sets - jobPrinted_ / copies + (setDone ? 1 : 0);
        remainingCopies = setDone ? 0 : copies - jobPrinted_ % copies;
    }
    return std::to_string(sets) + "," + std::to_string(copies) + "," + std::to_string(remainingSets) + "," +
           std::to_string(remainingCopies) + "\r\n";
}

std::string SimPrinter::print(std::string_view arguments) {
    std::size_t pos = 0;
    int first = std::clamp(numberAt(arguments, pos, 1), 1, 999);
    int second = 0;
    if (pos < arguments.size() && arguments[pos] == ',') {
        ++pos;
        second = std::clamp(numberAt(arguments, pos, 1), 1, 999);
    }
    // P3 prints three sets (the counters advance between them); P3,2 two copies of each.
    job_.sets = first;
    job_.copies = second ? second : 1;
    job_.settingLines = settingLines();
    jobPrinted_ = 0;
    paused_ = false;
    return printLabels(std::min(job_.sets * job_.copies, MaxLabelsPerJob));
}

std::string SimPrinter::printLabels(int count) {
    std::string acks;
    paused_ = false;
    for (int i = 0; i < count; ++i) {
        // The paper runs out once per job, after the given label; PC goes on from there.
        if (i > 0 && jobPrinted_ == paperOutAfter_) {
            paused_ = true;
            break;
        }
        if (output_) output_->printLabel(job_, jobPrinted_ / job_.copies, jobPrinted_ % job_.copies);
        ++jobPrinted_;
        ++labelsPrinted_;
        acks += '\x06';
    }
    return acks;
}

std::string SimSession::receive(std::string_view bytes) {
    std::string out;
    for (char byte : bytes) {
        switch (mode_) {
        case Mode::Graphic:
            data_ += byte;
            if (data_.size() == dataLength_) {
                printer_.storeGraphic(dataName_, std::move(data_));
                data_.clear();
                mode_ = Mode::Line;
            }
            break;
        case Mode::Font:
            data_ += byte;
            if (auto length = fontDataLength(data_)) {
                if (*length > 0) printer_.storeFont(dataName_, std::move(data_));
                data_.clear();
                mode_ = *length > 0 ? Mode::Line : Mode::Skip;
            }
            break;
        case Mode::Raster:
            line_ += byte;
            if (line_.size() == dataLength_) {
                printer_.takeRaster(std::move(line_));
                line_.clear();
                mode_ = Mode::Line; // the CR LF after the data ends an empty line
            }
            break;
        case Mode::Skip:
            if (byte == '\n') mode_ = Mode::Line;
            break;
        case Mode::Line:
            if (byte == '\n') {
                endLine(out);
            } else if (byte != '\r' && line_.size() < MaxLine) {
                line_ += byte;
                if (byte == ',' && line_.starts_with("GW")) startRasterData();
                // ES"x" is followed by the font data without a line end.
                if (line_.size() == 5 && line_.starts_with("ES\"") && line_[4] == '"') {
                    dataName_ = line_.substr(3, 1);
                    line_.clear();
                    mode_ = Mode::Font;
                }
            }
            break;
        }
    }
    return out;
}

void SimSession::startRasterData() {
    if (std::count(line_.begin(), line_.end(), ',') != 4) return;
    if (const std::optional<RasterHeader> header = rasterHeader(line_)) {
        // The data may hold any byte, line ends included: its length frames it.
        dataLength_ = header->length + header->dataLength();
        mode_ = Mode::Raster;
    }
}

void SimSession::endLine(std::string& out) {
    std::string line = std::move(line_);
    line_.clear();
    if (line.starts_with("GM")) {
        auto name = quotedName(line);
        std::size_t pos = name ? name->size() + 4 : line.size();
        int length = numberAt(line, pos, -1);
        if (name && length > 0 && static_cast<std::size_t>(length) <= MaxGraphicData) {
            dataName_ = *name;
            dataLength_ = static_cast<std::size_t>(length);
            data_.clear();
            mode_ = Mode::Graphic;
        }
        return;
    }
    out += printer_.handleLine(line);
}

} // namespace etiqora::sim
