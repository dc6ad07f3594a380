// The 32 variables and 8 counters of a label, in slots of the stored 226-byte layout.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace etiqora {

struct VariableSlot {
    static constexpr int Size = 226;
    static constexpr int PromptSize = 27;
    static constexpr int ValueSize = 65;
    static constexpr int ValueTextUnits = 64;

    std::uint8_t defined = 0; // 1 when the slot holds a definition; freeing clears only this
    std::uint8_t length = 0;  // maximum number of characters
    std::uint8_t justify = 0; // 0 None, 1 Left, 2 Center, 3 Right
    std::uint8_t fill = 0;    // pad character in the printer code page
    std::int16_t step = 0;    // counter increment per label set; 0 for variables
    std::array<char, PromptSize> prompt{};           // NUL-terminated, printer code page
    std::array<char, ValueSize> value{};             // NUL-terminated, printer code page
    std::array<char16_t, ValueTextUnits> valueText{}; // the value as UTF-16, NUL-terminated

    std::string promptString() const;
    std::string valueString() const;
    std::u16string valueTextString() const;
    // Each cuts to its field and keeps a terminating NUL.
    void setPrompt(std::string_view text);
    void setValue(std::string_view text);
    void setValueText(std::u16string_view text);

    // The slot in its stored form (little-endian step, UTF-16LE value text).
    std::array<std::uint8_t, Size> toBytes() const;
    static VariableSlot fromBytes(const std::uint8_t* bytes);

    bool operator==(const VariableSlot&) const = default;
};

struct VariableTable {
    static constexpr int VariableCount = 32;
    static constexpr int CounterCount = 8;

    std::array<VariableSlot, VariableCount> variables{};
    std::array<VariableSlot, CounterCount> counters{};

    // Marks every slot free; the other bytes stay.
    void ClearVariableTable();
    int CountDefined() const;
    // Advances every defined counter by step x sets, in slot order.
    void AdvanceCounters(int sets);

    bool operator==(const VariableTable&) const = default;
};

} // namespace etiqora
