/*
 * Records the call stack when an `Error` is made, and looks up the function names only when the
 * trace is asked for.
 */
#include "platform/core/Error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <memory>

namespace quillmora {
namespace {

std::string functionAt(void* address) {
    Dl_info symbol{};
    if (dladdr(address, &symbol) == 0 || !symbol.dli_sname)
        return fmt::format("{}", address);
    // The demangled name comes from malloc, hence `free`. It is null for a name that is not
    // mangled, such as a C function's.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : symbol.dli_sname;
}

} // namespace

void Error::captureStack() {
    depth = backtrace(frames.data(), static_cast<int>(frames.size()));
}

std::string Error::stackTrace() const {
    std::string trace = "stack traceback:";
    // Frame 0 is `captureStack` itself.
    for (int i = 1; i < depth; ++i)
        trace += "\n\t" + functionAt(frames.at(i));
    return trace;
}

} // namespace quillmora
