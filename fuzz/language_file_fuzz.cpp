// libFuzzer target: language files, their display name and their lines, and writing lines back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "messages/language_file.h"

using namespace etiqora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)languageDisplayName(bytes);
    const auto lines = readLanguageLines(bytes);
    for (const LanguageLine& l : lines) {
        if (l.kind.size() >= LanguageKindLimit || l.form.size() >= LanguageNameLimit ||
            l.control.size() >= LanguageNameLimit || l.text.size() > LanguageTextLimit)
            __builtin_trap();
        if (l.kind.find(u',') != l.kind.npos || l.form.find(u',') != l.form.npos ||
            l.control.find(u',') != l.control.npos)
            __builtin_trap();
        if (joinComboItems(splitComboItems(l.text)) != l.text) __builtin_trap();
    }
    // Written back, the lines read exactly the same: a line read holds no line break, and its kind, read
    // up to the first comma, never starts a comment.
    const auto again = readLanguageLines(encodeLanguageFile(u"Fuzz", lines));
    if (again != lines) __builtin_trap();
    return 0;
}
