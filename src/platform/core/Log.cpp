/*
 * Sends log lines to the running engine's log function, or to the standard streams when there is
 * no engine or no such function.
 */
#include "platform/core/Log.h"

#include "platform/core/Engine.h"
#include "platform/core/Error.h"

#include <cstdio>

namespace quillmora {

void writeLog(Severity severity, std::string_view line) {
    if (Engine::exists() && environment().log) {
        environment().log(severity, line);
        return;
    }
    // Not fmt::print, which throws when the log's disk is full.
    std::FILE* stream = severity == Severity::error ? stderr : stdout;
    // By length, because a string view need not end in a null.
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

void logEscapedError(const std::exception& error) {
    const std::string dashes(40, '-');
    const auto* ours = dynamic_cast<const Error*>(&error);
    // Another kind of exception carries no stack, so its trace shows where it was caught, not
    // where it was thrown.
    logError("{0}\nERROR: {1}\n\n{2}\n{0}", dashes, error.what(),
             ours ? ours->stackTrace() : Error("caught here").stackTrace());
}

} // namespace quillmora
