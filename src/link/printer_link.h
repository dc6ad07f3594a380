// The connection to the printer: TCP or serial, opened on demand and reused.
#pragma once

namespace etiqora::link {

class PrinterLink;

} // namespace etiqora::link
