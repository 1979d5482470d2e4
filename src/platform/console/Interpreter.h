#pragma once

#include "platform/core/Error.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <list>
#include <memory>
#include <string>

struct lua_State;

namespace quillmora {

/// The command's text does not compile.
struct InvalidCommand : Error {
    using Error::Error;
};

/// Runs the console's commands: Lua without files, the system or modules. Globals last from one
/// command to the next.
class Interpreter {
public:
    /// The arguments come as an array.
    using Function = std::function<nlohmann::json(const nlohmann::json& arguments)>;

    Interpreter();

    void define(const char* name, Function function);
    /// The value of an expression, or the first that statements return. Any failure is an Error.
    nlohmann::json run(const std::string& text);

private:
    /// Lua holds their addresses.
    std::list<Function> functions;
    std::unique_ptr<lua_State, void (*)(lua_State*)> lua;
};

} // namespace quillmora
