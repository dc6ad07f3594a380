// The five TrueType families of TrueType text figures: which font file serves each style, and a cache of
// the opened FreeType faces.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace etiqora {

inline constexpr int TrueTypeFamilyCount = 5;
inline constexpr int TrueTypeStyleCount = 4; // regular, bold, italic, bold italic

// The file that stands for one family and font style, and whether its glyphs are slanted on rendering
// because the family ships no italic of that weight.
struct TrueTypeFontFile {
    const char* file;
    bool oblique;
};

// The family's name as the dialog shows it ("Alumni Sans" ... "Magnolia Script"); empty outside 0-4.
std::string trueTypeFamilyName(int family);
// The file for a family (0-4) and font style (0-3), or empty outside the table.
std::optional<TrueTypeFontFile> trueTypeFontFile(int family, int fontStyle);

// Opens each font file once, on first use, and keeps the faces until it is destroyed. Whoever renders owns
// one; it is not shared between threads, since a face carries its current pixel size.
class TrueTypeFonts {
public:
    // `directory` holds the font files (the data folder's "fonts").
    explicit TrueTypeFonts(std::filesystem::path directory);
    ~TrueTypeFonts();
    TrueTypeFonts(const TrueTypeFonts&) = delete;
    TrueTypeFonts& operator=(const TrueTypeFonts&) = delete;

    struct Face {
        FT_FaceRec_* face;
        bool oblique;
    };
    // The face for a family and font style; empty outside the table or when its file cannot be opened.
    std::optional<Face> face(int family, int fontStyle);

private:
    struct Loaded {
        std::vector<unsigned char> bytes; // FreeType reads the font from here for the face's whole life
        FT_FaceRec_* face = nullptr;
    };

    std::filesystem::path directory_;
    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, std::unique_ptr<Loaded>> faces_; // by file name; null when it failed to open
};

} // namespace etiqora
