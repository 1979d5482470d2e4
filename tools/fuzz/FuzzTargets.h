#pragma once

#include "platform/core/Engine.h"

#include <optional>

namespace quillmora {

/// The readers of all that reaches the game from outside. Each may refuse its input with an `Error`;
/// anything else that it throws, and any crash, is a fault.
class FuzzTargets {
public:
    static constexpr std::array names{"save", "module", "version", "reply", "outline"};

    /// The inputs that stand for files are written into the folder.
    explicit FuzzTargets(std::string scratchFolder);

    /// False when the input was refused.
    bool feed(std::string_view target, std::string_view input);
    /// Sound inputs for the fuzzer to start from.
    std::vector<std::string> seedsOf(std::string_view target) const;

private:
    /// With nothing cached, and with the file in front of the package as an update would put it.
    void restartWith(const std::string& file, std::string_view content);
    void feedModule(std::string_view input);
    void feedOutline(std::string_view text);

    std::string folder;
    std::string updatedFile;
    std::optional<Engine> engine;
    int loggedErrors = 0;
};

} // namespace quillmora
