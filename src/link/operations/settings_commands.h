// The printer commands of the settings dialog and the terminal: lists, clock, calibration, switches,
// reset, and lines typed by hand.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "link/operations/printer_context.h"
#include "printer/replies/job_replies.h"

namespace etiqora::link {

// Commands that make the printer act or print, with no reply.
namespace printer_command {
inline constexpr std::string_view Diagnostic = "\r\nU\r\n";
inline constexpr std::string_view FormsList = "\r\nFI\r\n";
inline constexpr std::string_view GraphicsList = "\r\nGI\r\n";
inline constexpr std::string_view FontsList = "\r\nEI\r\n";
inline constexpr std::string_view DefaultParameters = "\r\nRESET\r\n";
inline constexpr std::string_view ResetPrinter = "\r\n\nM\r\nN\r\n";
} // namespace printer_command

// Sends one command; false when the link could not be opened or the write failed.
bool SendPrinterCommand(const PrinterContext& context, std::string_view command);

// Erases the printer after the user agreed to "All information in printer will be erased !".
bool ResetPrinter(const PrinterContext& context);

// "\r\nTS%02u,%02u,%02u,%02u,%02u,%02u\r\n": month, day, year modulo 100, hour, minute, second.
std::string setClockCommand(const std::tm& time);
bool SetClock(const PrinterContext& context, const std::tm& localTime);
// What the clock field shows: the reply after one space, "No response", or nothing when the link could
// not be opened and has said so.
std::string GetClock(const PrinterContext& context);

// Asks the calibration question, sends "cal", waits `waitMs` and shows the printer's reply (or "No
// printer response", unless the link has shown why it could not be opened). False when the user said No or nothing came
// back.
bool Calibrate(const PrinterContext& context, int waitMs = 5000);

// The printer's switch settings; nothing when no reply came.
std::optional<replies::SwitchSettings> GetSwitches(const PrinterContext& context);
bool SetSwitches(const PrinterContext& context, const replies::SwitchSettings& settings);

// A line typed in the terminal, sent with CR LF; false when the write failed.
bool TerminalSend(const PrinterContext& context, std::string_view line);

} // namespace etiqora::link
