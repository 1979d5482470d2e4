#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace quillmora {

/// An error is something that a sound program with a sound package never logs: it fails any test
/// that does not expect it. A server that does not answer is merely information.
enum class Severity { info, error };

void writeLog(Severity severity, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(Severity::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(Severity::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the message and a stack trace between two lines of dashes.
void logEscapedError(const std::exception& error);

/// The top-level error handler. The platform calls into the game only through it, so an error ends
/// one callback and the game goes on.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        logEscapedError(error);
    }
}

} // namespace quillmora
