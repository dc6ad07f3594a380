// Variable and counter slots: stored layout, clearing, counting and advancing counters.
#include "document/variable_table.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace etiqora {

namespace {

template <std::size_t N>
std::string readCString(const std::array<char, N>& field) {
    return std::string(field.data(), strnlen(field.data(), N));
}

template <std::size_t N>
void writeCString(std::array<char, N>& field, std::string_view text) {
    std::size_t n = std::min(text.size(), N - 1);
    std::copy_n(text.data(), n, field.data());
    field[n] = 0;
}

// The leading decimal number of the text as strtoll reads it; wraps instead of overflowing.
long long leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    unsigned long long v = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        v = v * 10 + static_cast<unsigned>(text[i] - '0');
    return static_cast<long long>(negative ? 0 - v : v);
}

} // namespace

std::string VariableSlot::promptString() const { return readCString(prompt); }
std::string VariableSlot::valueString() const { return readCString(value); }

std::u16string VariableSlot::valueTextString() const {
    auto end = std::find(valueText.begin(), valueText.end(), u'\0');
    return std::u16string(valueText.begin(), end);
}

void VariableSlot::setPrompt(std::string_view text) { writeCString(prompt, text); }
void VariableSlot::setValue(std::string_view text) { writeCString(value, text); }

void VariableSlot::setValueText(std::u16string_view text) {
    std::size_t n = std::min<std::size_t>(text.size(), ValueTextUnits - 1);
    std::copy_n(text.data(), n, valueText.data());
    valueText[n] = 0;
}

std::array<std::uint8_t, VariableSlot::Size> VariableSlot::toBytes() const {
    std::array<std::uint8_t, Size> b{};
    b[0] = defined;
    b[1] = length;
    b[2] = justify;
    b[3] = fill;
    auto s = static_cast<std::uint16_t>(step);
    b[4] = static_cast<std::uint8_t>(s);
    b[5] = static_cast<std::uint8_t>(s >> 8);
    std::memcpy(&b[6], prompt.data(), PromptSize);
    std::memcpy(&b[6 + PromptSize], value.data(), ValueSize);
    for (int i = 0; i < ValueTextUnits; ++i) {
        b[6 + PromptSize + ValueSize + 2 * i] = static_cast<std::uint8_t>(valueText[i]);
        b[6 + PromptSize + ValueSize + 2 * i + 1] = static_cast<std::uint8_t>(valueText[i] >> 8);
    }
    return b;
}

VariableSlot VariableSlot::fromBytes(const std::uint8_t* b) {
    VariableSlot s;
    s.defined = b[0];
    s.length = b[1];
    s.justify = b[2];
    s.fill = b[3];
    s.step = static_cast<std::int16_t>(b[4] | (b[5] << 8));
    std::memcpy(s.prompt.data(), &b[6], PromptSize);
    std::memcpy(s.value.data(), &b[6 + PromptSize], ValueSize);
    for (int i = 0; i < ValueTextUnits; ++i)
        s.valueText[i] = static_cast<char16_t>(b[6 + PromptSize + ValueSize + 2 * i] |
                                               (b[6 + PromptSize + ValueSize + 2 * i + 1] << 8));
    return s;
}

void VariableTable::ClearVariableTable() {
    for (auto& s : variables) s.defined = 0;
    for (auto& s : counters) s.defined = 0;
}

int VariableTable::CountDefined() const {
    auto defined = [](const VariableSlot& s) { return s.defined != 0; };
    return static_cast<int>(std::count_if(variables.begin(), variables.end(), defined) +
                            std::count_if(counters.begin(), counters.end(), defined));
}

void VariableTable::AdvanceCounters(int sets) {
    for (auto& c : counters) {
        if (!c.defined) continue;
        // The product is a 32-bit quantity; the sum wraps like the 64-bit value it is added to.
        auto increment = static_cast<std::int32_t>(static_cast<std::uint32_t>(c.step) * static_cast<std::uint32_t>(sets));
        auto sum = static_cast<long long>(static_cast<unsigned long long>(leadingNumber(c.valueString())) +
                                          static_cast<unsigned long long>(static_cast<long long>(increment)));
        std::string text = std::to_string(sum);
        c.setValue(text);
        // Decimal text is ASCII, the same in every printer code page.
        c.setValueText(std::u16string(text.begin(), text.end()));
    }
}

} // namespace etiqora
