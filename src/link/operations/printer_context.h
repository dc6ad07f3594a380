// What every printer operation works with: the link, the user's side and the message texts.
#pragma once

#include <string>
#include <string_view>

#include "link/printer_link.h"
#include "link/printer_ui.h"
#include "messages/message_table.h"

namespace etiqora::link {

// The kinds of objects the printer stores, in the order of its lists.
enum class ObjectKind { Forms = 0, Graphics = 1, Fonts = 2 };

struct PrinterContext {
    PrinterLink& link;
    PrinterUi& ui;
    const MessageTable& messages;

    std::string text(std::string_view label) const { return messages.text(label); }
    // The label's text, a space and the name in double quotes: Store picture "LOGO".
    std::string textWithName(std::string_view label, std::string_view name) const {
        return text(label) + " \"" + std::string(name) + "\"";
    }
    // Closes the communication box, or turns it into "No printer response" after a missing reply (not
    // after an open failure the link has shown itself).
    void endStep() const;
    // The short "no response" text for a field, empty when the link has shown its open failure itself.
    std::string shortNoResponseText() const;
};

} // namespace etiqora::link
