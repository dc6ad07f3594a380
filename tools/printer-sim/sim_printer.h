// The virtual printer's state and command interpreter: what it stores, what it answers, what it prints.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace etiqora::sim {

// One variable or counter the current job or form defines, with the value the last "?" gave it.
struct SimVariable {
    bool counter = false;
    int index = 0, length = 0, step = 0;
    char justify = 'N', pad = ' ';
    std::string prompt, value;
};

// What a P command prints: the lines of the job or the recalled form, after the printer's settings.
struct PrintJob {
    std::vector<std::string> settingLines; // the settings in force (label size, gap, darkness, ...)
    std::vector<std::string> lines;        // the job's or form's own lines
    std::vector<SimVariable> variables;
    int sets = 1, copies = 1;
};

// Where printed labels go (the picture of each label); the printer itself only counts and acknowledges.
class LabelOutput {
public:
    virtual ~LabelOutput() = default;
    // Label `copy` of set `set` (both from 0) of the job.
    virtual void printLabel(const PrintJob& job, int set, int copy) = 0;
};

using NamedData = std::pair<std::string, std::string>;

class SimPrinter {
public:
    explicit SimPrinter(std::string model);

    // Ends the printer's answer to a job after this many labels, as when the paper runs out; PC prints
    // the rest. Negative: never.
    void setPaperOutAfter(int labels) { paperOutAfter_ = labels; }
    void setLabelOutput(LabelOutput* output) { output_ = output; }

    // One command line (without its line end); returns the reply bytes.
    std::string handleLine(std::string_view line);
    // A raster command (GW) whose data arrived whole: its header and data, without the line end.
    void takeRaster(std::string command);
    // A graphic (GM) or a font (ES) whose data arrived whole.
    void storeGraphic(std::string name, std::string pcx);
    void storeFont(std::string name, std::string data);

    const std::vector<std::pair<std::string, std::vector<std::string>>>& forms() const { return forms_; }
    const std::vector<NamedData>& graphics() const { return graphics_; }
    const std::vector<NamedData>& fonts() const { return fonts_; }
    // The setting lines in force, one per command ("q608", "Q1218,24", ...).
    std::vector<std::string> settingLines() const;
    int labelsPrinted() const { return labelsPrinted_; }
    const std::string& currentForm() const { return currentForm_; }
    const std::string& switches() const { return switches_; }

private:
    std::size_t formBytes() const;
    std::size_t usedBytes() const;
    std::string identification() const;
    std::string memoryLine() const;
    std::string nameList(const std::vector<std::string>& names) const;
    std::string formListing(const std::string& name) const;
    std::string dataReply(const std::vector<NamedData>& store, const std::string& name) const;
    std::string variableList() const;
    std::string pauseStatus() const;
    std::string print(std::string_view arguments);
    std::string printLabels(int count);
    void recallForm(const std::string& name);
    void takeSetting(std::string_view line);
    void defineVariable(std::string_view line);
    void eraseForms(const std::string& name);
    bool storeLine(std::string_view line);
    // Adds a line to the form being stored and counts its bytes, when the memory still holds it.
    void appendToStoredForm(std::string line);

    std::string model_;
    std::vector<std::pair<std::string, std::vector<std::string>>> forms_;
    std::vector<NamedData> graphics_, fonts_;
    std::vector<std::pair<std::string, std::string>> settings_;
    std::string currentForm_;
    std::optional<std::pair<std::string, std::vector<std::string>>> storing_; // between FS and FE
    // The lines of every stored form and of the one being stored, with their line ends: kept as they
    // change, so a long form is not counted over and over while it arrives.
    std::size_t formBytes_ = 0;
    PrintJob job_;
    std::size_t valuesExpected_ = 0, valuesRead_ = 0;
    int jobPrinted_ = 0, paperOutAfter_ = -1, labelsPrinted_ = 0;
    bool paused_ = false;
    std::string clock_, switches_ = "011100000000";
    LabelOutput* output_ = nullptr;
};

// Framing of one client's byte stream: command lines, and the binary data behind GM and ES.
class SimSession {
public:
    explicit SimSession(SimPrinter& printer) : printer_(printer) {}
    // The bytes a client sent; returns the reply bytes.
    std::string receive(std::string_view bytes);

private:
    enum class Mode { Line, Graphic, Font, Raster, Skip };
    void endLine(std::string& out);
    // After a comma of a GW line: switches to reading its data when the header is complete.
    void startRasterData();

    SimPrinter& printer_;
    Mode mode_ = Mode::Line;
    std::string line_, data_, dataName_;
    std::size_t dataLength_ = 0;
};

// The length of printer font data (count, 0, height, then records of code, advance, bytes per row and
// rows) when `data` holds all of it; nothing while more is needed; 0 for data that is no font.
std::optional<std::size_t> fontDataLength(std::string_view data);

// The header of a raster command, "GWx,y,bytesPerRow,rows,": the data that follows is bytesPerRow x rows
// bytes, one row after another, the leftmost dot in the highest bit, a set bit a blank dot.
struct RasterHeader {
    int x = 0, y = 0, bytesPerRow = 0, rows = 0;
    std::size_t length = 0; // of the header text, up to and with its fourth comma
    std::size_t dataLength() const { return static_cast<std::size_t>(bytesPerRow) * rows; }
};

// The header at the start of `line` when it is a whole raster header with a positive size no larger
// than the printer takes; nothing otherwise.
std::optional<RasterHeader> rasterHeader(std::string_view line);

// The name between the quotes after a two-letter command (FK"name"); nothing without quotes.
std::optional<std::string> quotedName(std::string_view line);

} // namespace etiqora::sim
