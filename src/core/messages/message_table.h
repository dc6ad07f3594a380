// Every text the program composes at run time, looked up by its label name; translatable.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace etiqora {

inline constexpr int MessageCount = 130;

struct MessageEntry {
    std::string_view label;
    std::string_view english;
};

// The labels with their English texts, in the table's order.
extern const std::array<MessageEntry, MessageCount> englishMessages;

class MessageTable {
public:
    MessageTable();

    // The label's current text; an unknown label gives itself, so a missing text is visible.
    std::string text(std::string_view label) const;
    // Replaces a label's text (a language file's translation); false for an unknown label.
    bool setText(std::string_view label, std::string text);
    // The labels in the table's order.
    std::vector<std::string_view> labels() const;

private:
    std::unordered_map<std::string_view, std::string> texts_;
};

} // namespace etiqora
