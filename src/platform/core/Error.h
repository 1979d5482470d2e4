#pragma once

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>

namespace quillmora {

/// A fault in the program or its package. It remembers where it was thrown, for the log.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {
        captureStack();
    }

    /// One line for each call, the innermost first.
    std::string stackTrace() const;

private:
    void captureStack();

    std::array<void*, 24> frames{};
    int depth = 0;
};

} // namespace quillmora
