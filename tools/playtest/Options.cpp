/*
 * Lays the words of a command line over a map of defaults, whose keys are the only names accepted.
 * Names are compared exactly as typed, dashes included.
 */
#include "playtest/Options.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace quillmora {

Options::Options(std::span<char* const> words, std::map<std::string, std::string> defaults)
    : values(std::move(defaults)) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        const auto option = values.find(*word);
        if (option == values.end())
            throw Error("there is no option {}", *word);
        // A value of "no" marks a switch, which takes no further word. Any other option takes the
        // next word whatever it looks like.
        if (option->second == "no")
            option->second = "yes";
        else if (++word != words.end())
            option->second = *word;
        else
            throw Error("{} needs a value", option->first);
    }
}

int Options::number(const std::string& name) const {
    const std::optional<int> value = wholeNumberIn(text(name));
    if (!value || *value < 0)
        throw Error("{} needs a whole number, not '{}'", name, text(name));
    return *value;
}

} // namespace quillmora
