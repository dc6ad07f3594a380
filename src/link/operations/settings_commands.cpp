// Settings and terminal commands.
#include "link/operations/settings_commands.h"

#include <cstdio>

#include "printer/replies/reply_limits.h"

namespace etiqora::link {
namespace {

// Sends a command and reads one reply line on an open link; nothing when the send failed or no reply
// came.
std::optional<std::string> ask(PrinterLink& link, std::string_view command, int maxChars, int waitMs = 0) {
    link.SendBytes(command);
    if (link.LinkFailed()) return std::nullopt;
    if (waitMs > 0) link.pause(waitMs);
    std::string line;
    link.ReadReply(line, maxChars);
    if (link.NoResponse()) return std::nullopt;
    return line;
}

std::optional<std::string> askPrinter(const PrinterContext& context, std::string_view command, int maxChars,
                                      int waitMs = 0) {
    if (!context.link.OpenLink()) return std::nullopt;
    auto reply = ask(context.link, command, maxChars, waitMs);
    context.link.CloseLink();
    return reply;
}

} // namespace

bool SendPrinterCommand(const PrinterContext& context, std::string_view command) {
    if (!context.link.OpenLink()) return false;
    context.link.SendBytes(command);
    context.link.CloseLink();
    return !context.link.LinkFailed();
}

bool ResetPrinter(const PrinterContext& context) {
    if (!context.ui.ask(context.text("WarningLb"), context.text("AllErasedLb"))) return false;
    return SendPrinterCommand(context, printer_command::ResetPrinter);
}

std::string setClockCommand(const std::tm& time) {
    char command[64];
    std::snprintf(command, sizeof command, "\r\nTS%02d,%02d,%02d,%02d,%02d,%02d\r\n", time.tm_mon + 1,
                  time.tm_mday, (time.tm_year + 1900) % 100, time.tm_hour, time.tm_min, time.tm_sec);
    return command;
}

bool SetClock(const PrinterContext& context, const std::tm& localTime) {
    return SendPrinterCommand(context, setClockCommand(localTime));
}

std::string GetClock(const PrinterContext& context) {
    auto reply = askPrinter(context, "\r\nTI\r\n", replies::ClockLine);
    if (reply) return replies::clockDisplay(*reply);
    return context.shortNoResponseText();
}

bool Calibrate(const PrinterContext& context, int waitMs) {
    std::string question =
        context.text("CalTextLb1") + " " + context.text("CalTextLb2") + "\n" + context.text("CalTextLb3");
    if (!context.ui.ask(context.text("CalCaptionLb"), question)) return false;
    auto reply = askPrinter(context, "\r\ncal\r\n", replies::CalibrationLine, waitMs);
    if (!reply) {
        // A link that could not be opened may have said so itself.
        if (!context.link.OpenFailureShown())
            context.ui.message(context.text("ErrorLb"), context.text("NoResponseLb"));
        return false;
    }
    context.ui.message(context.text("CalibrRespLb"), *reply);
    return true;
}

std::optional<replies::SwitchSettings> GetSwitches(const PrinterContext& context) {
    auto reply = askPrinter(context, "\r\n^?SW\r\n", replies::SwitchLine);
    if (!reply) return std::nullopt;
    return replies::parseSwitchLine(*reply);
}

bool SetSwitches(const PrinterContext& context, const replies::SwitchSettings& settings) {
    return SendPrinterCommand(context, "\r\n^" + replies::switchString(settings) + "\r\n");
}

bool TerminalSend(const PrinterContext& context, std::string_view line) {
    context.link.SendBytes(std::string(line) + "\r\n");
    return !context.link.LinkFailed();
}

} // namespace etiqora::link
