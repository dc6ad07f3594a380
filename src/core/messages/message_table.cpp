// The message table: current texts by label name.
#include "messages/message_table.h"

namespace etiqora {

MessageTable::MessageTable() {
    for (const MessageEntry& e : englishMessages) texts_.emplace(e.label, std::string(e.english));
}

std::string MessageTable::text(std::string_view label) const {
    auto it = texts_.find(label);
    return it == texts_.end() ? std::string(label) : it->second;
}

bool MessageTable::setText(std::string_view label, std::string text) {
    auto it = texts_.find(label);
    if (it == texts_.end()) return false;
    it->second = std::move(text);
    return true;
}

std::vector<std::string_view> MessageTable::labels() const {
    std::vector<std::string_view> out;
    out.reserve(englishMessages.size());
    for (const MessageEntry& e : englishMessages) out.push_back(e.label);
    return out;
}

} // namespace etiqora
