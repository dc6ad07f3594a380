// What every printer operation works with.
#include "link/operations/printer_context.h"

namespace etiqora::link {

void PrinterContext::endStep() const {
    // A link that has shown why it could not be opened is not reported again.
    if (link.NoResponse() && !link.OpenFailureShown()) ui.reportNoResponse(text("ErrorLb"), text("NoResponseLb"));
    else ui.endStep();
}

std::string PrinterContext::shortNoResponseText() const {
    return link.OpenFailureShown() ? std::string() : text("NoRespShortLb");
}

} // namespace etiqora::link
