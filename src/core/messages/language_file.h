// Language files: UTF-16 text that gives, per form and control name, the text a control shows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace etiqora {

// Reading limits: a kind shorter than 64 units, names shorter than 128, a text of at most 2047.
inline constexpr std::size_t LanguageKindLimit = 64;
inline constexpr std::size_t LanguageNameLimit = 128;
inline constexpr std::size_t LanguageTextLimit = 2047;
// How much of the first line is looked at for "LANG,".
inline constexpr std::size_t LanguageFirstLineLimit = 999;
// The bytes that can hold that much of the first line: a byte-order mark of up to 3 bytes and up to 4
// bytes a unit, with room for the line end.
inline constexpr std::size_t LanguageHeaderBytes = 3 + 4 * LanguageFirstLineLimit + 4;

// One line of a language file: "TITLE" lines have an empty control name.
struct LanguageLine {
    std::u16string kind;
    std::u16string form;
    std::u16string control;
    std::u16string text;
    bool operator==(const LanguageLine&) const = default;
};

// The file's lines, the encoding told by its byte-order mark (UTF-16 LE or BE, or UTF-8); lines end at
// CR LF, LF or CR. Without a byte-order mark the bytes are no language file: nullopt.
std::optional<std::vector<std::u16string>> decodeLanguageText(std::string_view bytes);

// The display name: the trimmed text after "LANG," when the first line (its first 999 units) has it.
std::optional<std::u16string> languageDisplayName(std::string_view bytes);

// Splits a line at its first three commas (the text keeps any further commas). Comments ("!"), lines with
// fewer than three commas and lines with a field over its limit give nullopt.
std::optional<LanguageLine> parseLanguageLine(std::u16string_view line);

// Every usable line of the file, in file order; nothing for bytes that are no language file.
std::vector<LanguageLine> readLanguageLines(std::string_view bytes);

// Combo box items in a text are separated by "^".
std::vector<std::u16string> splitComboItems(std::u16string_view text);
std::u16string joinComboItems(const std::vector<std::u16string>& items);

// Trims what Delphi-era files count as blanks: every unit up to and including the space.
std::u16string trimBlanks(std::u16string_view text);

// "TITLE,form,,text" or "kind,form,control,text"; line breaks inside the text become blanks.
std::u16string formatLanguageLine(const LanguageLine& line);

// The whole file: FF FE, "LANG,<name>", the lines, "! Total <n> controls", each ended by CR LF, UTF-16 LE.
std::string encodeLanguageFile(std::u16string_view displayName, const std::vector<LanguageLine>& lines);

} // namespace etiqora
