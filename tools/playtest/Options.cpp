#include "playtest/Options.h"

#include "platform/core/Error.h"

#include <charconv>

namespace quillmora {

Options::Options(std::span<char* const> words, std::map<std::string, std::string> defaults)
    : values(std::move(defaults)) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        const auto option = values.find(*word);
        if (option == values.end())
            throw Error("there is no option {}", *word);
        if (option->second == "no")
            option->second = "yes";
        else if (++word != words.end())
            option->second = *word;
        else
            throw Error("{} needs a value", option->first);
    }
}

int Options::number(const std::string& name) const {
    const std::string& digits = text(name);
    const char* const last = digits.data() + digits.size();
    int value = 0;
    if (const auto [end, fault] = std::from_chars(digits.data(), last, value);
        fault != std::errc() || end != last || value < 0)
        throw Error("{} needs a whole number, not '{}'", name, digits);
    return value;
}

} // namespace quillmora
