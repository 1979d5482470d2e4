#pragma once

#include "platform/core/Engine.h"

#include <optional>

namespace quillmora {

/// What `read` gives, kept by the engine from the first time that it is asked for.
template <auto read>
class Loaded {
public:
    static const auto& get() {
        auto& kept = service<Loaded>().value;
        if (!kept)
            kept = read();
        return *kept;
    }

    static void reload() { service<Loaded>().value = read(); }

private:
    std::optional<decltype(read())> value;
};

} // namespace quillmora
