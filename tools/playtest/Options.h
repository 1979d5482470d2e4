#pragma once

#include <map>
#include <span>
#include <string>

namespace quillmora {

/// The `--name value` pairs of a command line. Anything that does not fit is an `Error`.
class Options {
public:
    /// `defaults` lists every name that is allowed. One whose default is "no" is a switch without a value.
    Options(std::span<char* const> words, std::map<std::string, std::string> defaults);

    const std::string& text(const std::string& name) const { return values.at(name); }
    /// Not negative.
    int number(const std::string& name) const;
    bool isOn(const std::string& name) const { return text(name) == "yes"; }

private:
    std::map<std::string, std::string> values;
};

} // namespace quillmora
