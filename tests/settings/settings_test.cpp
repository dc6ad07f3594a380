// Settings: stored order, the read rules of each value, and the stop at the first bad integer.
#include <gtest/gtest.h>

#include <map>
#include <variant>
#include <vector>

#include "settings/settings.h"

using namespace etiqora;

namespace {

// A store in memory that records the order of writes.
class MemoryStore : public SettingsStore {
public:
    std::map<std::string, std::variant<int, std::string>> values;
    std::vector<std::string> writeOrder;
    bool exists = true;
    bool writable = true;

    bool openForReading() override { return exists; }
    bool openForWriting() override {
        if (writable) exists = true;
        return writable;
    }
    std::optional<int> readInteger(const std::string& name) override {
        auto it = values.find(name);
        if (it == values.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
        return std::get<int>(it->second);
    }
    std::optional<std::string> readString(const std::string& name) override {
        auto it = values.find(name);
        if (it == values.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
        return std::get<std::string>(it->second);
    }
    void writeInteger(const std::string& name, int value) override {
        values[name] = value;
        writeOrder.push_back(name);
    }
    void writeString(const std::string& name, const std::string& value) override {
        values[name] = value;
        writeOrder.push_back(name);
    }
    void close() override {}
};

Settings changedSettings() {
    Settings s;
    s.Port = 3;
    s.label.Width = 800;
    s.label.TopMargin = 16;
    s.label.Offset = -20;
    s.label.Darkness = 12;
    s.PrinterType = 1;
    s.UseLAN = 1;
    s.label.DateFormat = "Y4-MN-DD";
    s.WorkDirectory = "/labels";
    s.TCP_Address = "10.1.2.3";
    return s;
}

} // namespace

TEST(Settings, FirstStartUsesInitialValuesAndSaveWritesEveryValueInOrder) {
    MemoryStore store;
    store.exists = false;
    Settings s;
    loadSettings(store, s, "/home/u/Etiqora");
    Settings expected;
    expected.WorkDirectory = "/home/u/Etiqora";
    EXPECT_EQ(s, expected);

    saveSettings(store, s);
    const std::vector<std::string> order = {
        "Port", "Bauds", "Protocol", "Width", "Length", "LeftMargin", "TopMargin", "Offset", "Orientation",
        "Darkness", "Speed", "Language", "LabelGap", "PaperType", "DirectGraphics", "EastAsianFont",
        "PictureNumber", "ShowGrid", "GridStep", "ToolbarPos", "DateFormat", "TimeFormat", "WorkDirectory",
        "OutputDirectory", "PrinterType", "DoubleSized", "ScrollTracking", "Margins", "Units",
        "ProgramLanguage", "TCP_Port", "TCP_Address", "UseLAN"};
    EXPECT_EQ(store.writeOrder, order);
}

TEST(Settings, SavedValuesReadBack) {
    MemoryStore store;
    saveSettings(store, changedSettings());
    Settings s;
    loadSettings(store, s, "/default");
    EXPECT_EQ(s, changedSettings());
}

TEST(Settings, MissingOrMistypedIntegerStopsReading) {
    for (bool mistyped : {false, true}) {
        MemoryStore store;
        saveSettings(store, changedSettings());
        if (mistyped)
            store.values["Offset"] = std::string("8");
        else
            store.values.erase("Offset");
        Settings s;
        loadSettings(store, s, "/default");
        EXPECT_EQ(s.Port, 3);
        EXPECT_EQ(s.label.Width, 800);
        EXPECT_EQ(s.label.TopMargin, 16);
        EXPECT_EQ(s.label.Offset, 8);
        EXPECT_EQ(s.label.Darkness, 8);
        EXPECT_EQ(s.PrinterType, 2);
        EXPECT_EQ(s.UseLAN, 0);
        EXPECT_EQ(s.label.DateFormat, "DD-MN-Y4");
        EXPECT_EQ(s.TCP_Address, "0.0.0.0");
        EXPECT_EQ(s.WorkDirectory, "/default");
    }
}

TEST(Settings, ReadRulesClampAndReplace) {
    struct Case {
        const char* name;
        int stored;
        int Settings::*field;
        int expected;
    };
    const Case cases[] = {
        {"Protocol", 7, &Settings::Protocol, 0},       {"Protocol", 2, &Settings::Protocol, 2},
        {"PrinterType", 9, &Settings::PrinterType, 2}, {"PrinterType", 3, &Settings::PrinterType, 3},
        {"DoubleSized", 5, &Settings::DoubleSized, 1}, {"ScrollTracking", 0, &Settings::ScrollTracking, 0},
        {"Units", -4, &Settings::Units, 1},            {"DirectGraphics", 2, &Settings::DirectGraphics, 0},
        {"EastAsianFont", 5, &Settings::EastAsianFont, 0}, {"EastAsianFont", 4, &Settings::EastAsianFont, 4},
        {"Bauds", 8, &Settings::Bauds, 2},             {"Bauds", 6, &Settings::Bauds, 6},
        {"Bauds", -1, &Settings::Bauds, 2},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        saveSettings(store, Settings{});
        store.values[c.name] = c.stored;
        Settings s;
        loadSettings(store, s, "/d");
        EXPECT_EQ(s.*c.field, c.expected) << c.name << " = " << c.stored;
    }
}

TEST(Settings, StringRules) {
    MemoryStore store;
    saveSettings(store, Settings{});
    store.values["TCP_Address"] = std::string("");
    store.values["ProgramLanguage"] = std::string("");
    store.values["DateFormat"] = std::string("DD-MN-Y4 H:M:S extra");
    store.values.erase("OutputDirectory"); // a missing string reads as empty and loading goes on
    Settings s;
    loadSettings(store, s, "/d");
    EXPECT_EQ(s.TCP_Address, "0.0.0.0");
    EXPECT_EQ(s.ProgramLanguage, "QL_English.lng");
    EXPECT_EQ(s.label.DateFormat, "DD-MN-Y4 H:M:S ");
    EXPECT_EQ(s.OutputDirectory, "");
    EXPECT_EQ(s.UseLAN, 0);
    EXPECT_EQ(s.PrinterType, 2);
}

TEST(Settings, UnwritableStoreSavesNothing) {
    MemoryStore store;
    store.exists = false;
    store.writable = false;
    saveSettings(store, changedSettings());
    EXPECT_TRUE(store.values.empty());
}

// The store holds UTF-8. DateFormat, TimeFormat and TCP_Address become single-byte text (one byte per
// character, '?' for a character that has none) cut to 15 characters; the folders and the language file
// name are kept as stored.
TEST(Settings, OnlyTheShortTextsBecomeSingleByte) {
    MemoryStore store;
    saveSettings(store, Settings{});
    const std::string folder = "C:\\Users\\\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\\Etiqora"; // Cyrillic user name
    store.values["WorkDirectory"] = folder;
    store.values["OutputDirectory"] = folder + "\\out";
    store.values["ProgramLanguage"] = "QL_\xC4\x8C" "esky.lng";
    store.values["DateFormat"] = "DD \xC3\xA9 MN \xD0\x98";                                  // é and И
    store.values["TimeFormat"] = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                 "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"; // 16 × é
    Settings s;
    loadSettings(store, s, "/d");
    EXPECT_EQ(s.WorkDirectory, folder);
    EXPECT_EQ(s.OutputDirectory, folder + "\\out");
    EXPECT_EQ(s.ProgramLanguage, "QL_\xC4\x8C" "esky.lng");
    EXPECT_EQ(s.label.DateFormat, "DD \xE9 MN ?");
    EXPECT_EQ(s.label.TimeFormat, std::string(15, '\xE9'));
    EXPECT_EQ(s.UseLAN, 0); // reading went on to the end

    // Saving gives the single-byte texts back as UTF-8 and the rest unchanged.
    s.label.DateFormat = "Y4\xB7MN";
    MemoryStore saved;
    saveSettings(saved, s);
    EXPECT_EQ(std::get<std::string>(saved.values["DateFormat"]), "Y4\xC2\xB7MN");
    EXPECT_EQ(std::get<std::string>(saved.values["WorkDirectory"]), folder);
    Settings again;
    loadSettings(saved, again, "/d");
    EXPECT_EQ(again, s);
}
