// Reading and writing the settings in their stored order with the read rule of each value.
#include "settings/settings.h"

#include <functional>

#include "text/utf8.h"

namespace etiqora {

namespace {

constexpr std::size_t ShortTextMax = 15;

// The store holds UTF-8; the short texts of the label are single-byte, one byte per character up to
// U+00FF and '?' for any other.
std::string toSingleByte(const std::string& utf8) {
    std::string out;
    for (char16_t c : decodeUtf8(utf8)) out.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    return out;
}

std::string fromSingleByte(const std::string& bytes) {
    std::u16string wide;
    for (char c : bytes) wide.push_back(static_cast<unsigned char>(c));
    return encodeUtf8(wide);
}

// The ordered list of stored values. A visitor sees each value with its name and read rule;
// the loader and the saver are the two visitors, so the order is written down once.
template <typename S, typename Visitor>
void visitSettings(S& s, Visitor& v) {
    auto asStored = [](int x) { return x; };
    auto flag = [](int x) { return x != 0 ? 1 : 0; };
    v.integer("Port", s.Port, asStored);
    v.integer("Bauds", s.Bauds, [&](int x) { return x >= 0 && x < 8 ? x : s.Bauds; });
    v.integer("Protocol", s.Protocol, [](int x) { return x >= 0 && x <= 2 ? x : 0; });
    v.integer("Width", s.label.Width, asStored);
    v.integer("Length", s.label.Length, asStored);
    v.integer("LeftMargin", s.label.LeftMargin, asStored);
    v.integer("TopMargin", s.label.TopMargin, asStored);
    v.integer("Offset", s.label.Offset, asStored);
    v.integer("Orientation", s.label.Orientation, asStored);
    v.integer("Darkness", s.label.Darkness, asStored);
    v.integer("Speed", s.label.Speed, asStored);
    v.integer("Language", s.label.Language, asStored);
    v.integer("LabelGap", s.label.LabelGap, asStored);
    v.integer("PaperType", s.label.PaperType, asStored);
    v.integer("DirectGraphics", s.DirectGraphics, [](int x) { return x >= 0 && x <= 1 ? x : 0; });
    v.integer("EastAsianFont", s.EastAsianFont, [](int x) { return x >= 0 && x <= 4 ? x : 0; });
    v.integer("PictureNumber", s.PictureNumber, asStored);
    v.integer("ShowGrid", s.ShowGrid, asStored);
    v.integer("GridStep", s.GridStep, asStored);
    v.integer("ToolbarPos", s.ToolbarPos, asStored);
    v.text("DateFormat", s.label.DateFormat, ShortTextMax, "");
    v.text("TimeFormat", s.label.TimeFormat, ShortTextMax, "");
    v.text("WorkDirectory", s.WorkDirectory, 0, "");
    v.text("OutputDirectory", s.OutputDirectory, 0, "");
    v.integer("PrinterType", s.PrinterType, [](int x) { return x >= 0 && x <= 3 ? x : 2; });
    v.integer("DoubleSized", s.DoubleSized, flag);
    v.integer("ScrollTracking", s.ScrollTracking, flag);
    v.integer("Margins", s.Margins, flag);
    v.integer("Units", s.Units, flag);
    v.text("ProgramLanguage", s.ProgramLanguage, 0, "QL_English.lng");
    v.integer("TCP_Port", s.TCP_Port, asStored);
    v.text("TCP_Address", s.TCP_Address, ShortTextMax, "0.0.0.0");
    v.integer("UseLAN", s.UseLAN, flag);
}

struct Loader {
    SettingsStore& store;
    bool stopped = false;

    template <typename T>
    void integer(const char* name, T& target, const std::function<int(int)>& rule) {
        if (stopped) return;
        std::optional<int> v = store.readInteger(name);
        if (!v) {
            stopped = true;
            return;
        }
        target = static_cast<T>(rule(*v));
    }

    // maxLength 0: kept as stored; otherwise single-byte text cut to maxLength characters. An empty
    // stored text becomes `whenEmpty` (when that is not empty).
    void text(const char* name, std::string& target, std::size_t maxLength, const char* whenEmpty) {
        if (stopped) return;
        std::string v = store.readString(name).value_or("");
        if (maxLength != 0) {
            v = toSingleByte(v);
            if (v.size() > maxLength) v.resize(maxLength);
        }
        if (v.empty() && *whenEmpty) v = whenEmpty;
        target = v;
    }
};

struct Saver {
    SettingsStore& store;

    template <typename T, typename Rule>
    void integer(const char* name, const T& value, const Rule&) {
        store.writeInteger(name, static_cast<int>(value));
    }
    void text(const char* name, const std::string& value, std::size_t maxLength, const char*) {
        store.writeString(name, maxLength != 0 ? fromSingleByte(value) : value);
    }
};

} // namespace

void loadSettings(SettingsStore& store, Settings& settings, const std::string& defaultWorkFolder) {
    if (store.openForReading()) {
        Loader loader{store};
        visitSettings(settings, loader);
        store.close();
    }
    if (settings.WorkDirectory.empty()) settings.WorkDirectory = defaultWorkFolder;
}

void saveSettings(SettingsStore& store, const Settings& settings) {
    if (!store.openForWriting()) return;
    Saver saver{store};
    visitSettings(settings, saver);
    store.close();
}

} // namespace etiqora
