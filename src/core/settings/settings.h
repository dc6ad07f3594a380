// The program settings remembered between runs, with the rules by which stored values are read.
#pragma once

#include <optional>
#include <string>

#include "document/label_setup.h"

namespace etiqora {

struct Settings {
    int Port = 0;     // serial port index, 0 = "Com1"
    int Bauds = 2;    // index into 2400 ... 115200
    int Protocol = 0; // 0 Hardware, 1 Xon / Xoff, 2 None
    LabelSetup label; // every field but TextType is remembered
    int DirectGraphics = 0;
    int EastAsianFont = 0;
    unsigned PictureNumber = 1;
    int ShowGrid = 0;
    int GridStep = 8;
    int ToolbarPos = 0;
    std::string WorkDirectory;
    std::string OutputDirectory;
    int PrinterType = 2;
    int DoubleSized = 0;
    int ScrollTracking = 1;
    int Margins = 0;
    int Units = 0;
    std::string ProgramLanguage = "QL_English.lng";
    int TCP_Port = 0;
    std::string TCP_Address = "0.0.0.0";
    int UseLAN = 0;

    bool operator==(const Settings&) const = default;
};

// Where settings are kept (QSettings in the front ends, a map in tests). Texts are UTF-8. Reads give
// nothing for a value that is missing or stored with another type.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Opens the store for reading; false when it does not exist.
    virtual bool openForReading() = 0;
    // Opens the store for writing, creating it when needed; false when that fails.
    virtual bool openForWriting() = 0;
    virtual std::optional<int> readInteger(const std::string& name) = 0;
    virtual std::optional<std::string> readString(const std::string& name) = 0;
    virtual void writeInteger(const std::string& name, int value) = 0;
    virtual void writeString(const std::string& name, const std::string& value) = 0;
    virtual void close() = 0;
};

// Reads the values in their order; the first integer that is missing or mistyped ends the reading
// and every later value keeps what `settings` held. An empty WorkDirectory becomes defaultWorkFolder.
void loadSettings(SettingsStore& store, Settings& settings, const std::string& defaultWorkFolder);
// Writes every value in the same order; nothing when the store cannot be opened.
void saveSettings(SettingsStore& store, const Settings& settings);

} // namespace etiqora
