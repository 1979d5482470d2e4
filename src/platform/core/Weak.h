#pragma once

#include "platform/core/Error.h"

#include <memory>

namespace quillmora {

/// Points at something that another object owns, and at nothing once that is gone. A node is gone
/// from the moment it is removed. `T::lifetime()` gives the token that tells.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& target) : target(&target), lifetime(target.lifetime()) {}

    T* get() const { return lifetime.expired() ? nullptr : target; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get())
            throw Error("a weak reference was followed after its target had gone");
        return *target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<void> lifetime;
};

} // namespace quillmora
