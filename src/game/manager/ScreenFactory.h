#pragma once

#include "platform/core/Error.h"

#include <any>
#include <functional>
#include <map>
#include <memory>

namespace quillmora {

/// Makes screens by their module paths, so that no screen has to include another.
template <class Base>
class ScreenFactory {
public:
    /// The screen's constructor takes the name's parameter, or nothing.
    template <class Screen, template <class> class Name, class Param>
    void add(Name<Param> name) {
        makers[name.path] = [](const std::any& param) -> std::unique_ptr<Base> {
            if constexpr (std::is_constructible_v<Screen, const Param&>)
                return std::make_unique<Screen>(param.has_value() ? std::any_cast<Param>(param) : Param{});
            else
                return std::make_unique<Screen>();
        };
    }

    /// An empty `param` stands for the default one.
    std::unique_ptr<Base> make(std::string_view path, const std::any& param) const {
        const auto maker = makers.find(path);
        if (maker == makers.end())
            throw Error("there is no screen {}", path);
        return maker->second(param);
    }

    std::vector<std::string_view> paths() const {
        std::vector<std::string_view> all;
        for (const auto& [path, maker] : makers)
            all.push_back(path);
        return all;
    }

private:
    std::map<std::string_view, std::function<std::unique_ptr<Base>(const std::any&)>> makers;
};

} // namespace quillmora
