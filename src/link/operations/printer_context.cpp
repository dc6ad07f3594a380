// What every printer operation works with.
#include "link/operations/printer_context.h"

namespace etiqora::link {

void PrinterContext::endStep() const {
    // A link that could not be opened has reported that itself; the box only tells of a printer that was
    // reached and then did not answer.
    if (link.NoResponse() && !link.OpenFailed()) ui.reportNoResponse(text("ErrorLb"), text("NoResponseLb"));
    else ui.endStep();
}

} // namespace etiqora::link
