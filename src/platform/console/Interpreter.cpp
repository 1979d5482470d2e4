/*
 * Runs console text as Lua and turns its result into JSON. When the text calls a name given to
 * `define`, `callFunction` turns the Lua arguments into JSON, calls the C++ function and pushes
 * its result back. One Lua state serves every command, so `run` clears the stack before it
 * compiles. C++ exceptions become Lua errors in `callFunction`, and `run` throws those that reach
 * it as C++ exceptions again.
 */
#include "platform/console/Interpreter.h"

#include <lua.hpp>
#include <nlohmann/json.hpp>

namespace quillmora {
namespace {

using nlohmann::json;

constexpr int instructionLimit = 20'000'000;
constexpr int depthLimit = 32;

// A value that is neither a string nor a number gives the name of its type, such as "function".
std::string textAt(lua_State* lua, int index) {
    std::size_t length = 0;
    // Of a copy, because a number that is read as a text turns into one.
    lua_pushvalue(lua, index);
    const char* bytes = lua_tolstring(lua, -1, &length);
    std::string text = bytes ? std::string(bytes, length) : luaL_typename(lua, -1);
    lua_pop(lua, 1);
    return text;
}

json valueAt(lua_State* lua, int index, int depth = 0);

/// An array when its keys are 1 to n.
json tableAt(lua_State* lua, int index, int depth) {
    // A table that contains itself ends here too, instead of recursing without end.
    if (depth > depthLimit || !lua_checkstack(lua, 4))
        throw Error("a table nests too deeply");
    json fields = json::object();
    // The index must count from the bottom of the stack, because the loop pushes keys and values
    // on top.
    for (lua_pushnil(lua); lua_next(lua, index) != 0; lua_pop(lua, 1))
        fields[textAt(lua, -2)] = valueAt(lua, lua_gettop(lua), depth + 1);
    // Counts up from key "1" until one is missing. {10, 20} gives two items from two fields, so an
    // array; {10, x = 1} gives one item from two fields, so an object. An empty table becomes an
    // empty array.
    json items = json::array();
    while (fields.contains(std::to_string(items.size() + 1)))
        items.push_back(fields[std::to_string(items.size() + 1)]);
    return items.size() == fields.size() ? items : fields;
}

json valueAt(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
    case LUA_TNIL:
        return nullptr;
    case LUA_TBOOLEAN:
        return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
        return lua_isinteger(lua, index) ? json(lua_tointeger(lua, index)) : json(lua_tonumber(lua, index));
    case LUA_TTABLE:
        return tableAt(lua, index, depth);
    default:
        return textAt(lua, index);
    }
}

void push(lua_State* lua, const json& value) {
    if (!lua_checkstack(lua, 3))
        throw Error("a value nests too deeply");
    if (value.is_structured()) {
        lua_newtable(lua);
        // `items()` names an array's places from "0", but Lua counts from 1.
        lua_Integer place = 0;
        for (const auto& [key, item] : value.items()) {
            push(lua, value.is_array() ? json(++place) : json(key));
            push(lua, item);
            lua_rawset(lua, -3);
        }
    } else if (const auto* text = value.get_ptr<const std::string*>()) {
        lua_pushlstring(lua, text->data(), text->size());
    } else if (value.is_number_integer()) {
        lua_pushinteger(lua, value.get<lua_Integer>());
    } else if (value.is_number()) {
        lua_pushnumber(lua, value.get<double>());
    } else if (value.is_boolean()) {
        lua_pushboolean(lua, value.get<bool>());
    } else {
        lua_pushnil(lua);
    }
}

int callFunction(lua_State* lua) {
    const int count = lua_gettop(lua);
    try {
        json arguments = json::array();
        for (int index = 1; index <= count; ++index)
            arguments.push_back(valueAt(lua, index));
        push(lua,
             (*static_cast<Interpreter::Function*>(lua_touserdata(lua, lua_upvalueindex(1))))(arguments));
        return 1;
    } catch (const std::exception& error) {
        // Clears whatever a failed conversion left on the stack.
        lua_settop(lua, 0);
        lua_pushstring(lua, error.what());
    }
    // Lua leaves by a long jump, which must not pass a destructor.
    return lua_error(lua);
}

void stopRunaway(lua_State* lua, lua_Debug* /*where*/) {
    luaL_error(lua, "the command runs too long");
}

} // namespace

Interpreter::Interpreter() : lua(luaL_newstate(), lua_close) {
    const std::array<luaL_Reg, 5> libraries{{{LUA_GNAME, luaopen_base},
                                             {LUA_STRLIBNAME, luaopen_string},
                                             {LUA_TABLIBNAME, luaopen_table},
                                             {LUA_MATHLIBNAME, luaopen_math},
                                             {LUA_UTF8LIBNAME, luaopen_utf8}}};
    for (const luaL_Reg& library : libraries)
        luaL_requiref(lua.get(), library.name, library.func, 1);
    // Only after the loop above, because `luaopen_base` is what defines these.
    for (const char* loader : {"dofile", "loadfile", "load"}) {
        lua_pushnil(lua.get());
        lua_setglobal(lua.get(), loader);
    }
}

void Interpreter::define(const char* name, Function function) {
    lua_pushlightuserdata(lua.get(), &functions.emplace_back(std::move(function)));
    lua_pushcclosure(lua.get(), callFunction, 1);
    lua_setglobal(lua.get(), name);
}

json Interpreter::run(const std::string& text) {
    const auto compiles = [this](const std::string& source) {
        lua_settop(lua.get(), 0);
        return luaL_loadbufferx(lua.get(), source.data(), source.size(), "=command", "t") == LUA_OK;
    };
    // Tried as an expression first: "1 + 2" runs as "return 1 + 2" and gives 3. "x = 5" compiles
    // only as it stands and gives null, because `lua_pcall` fills the missing result with nil. The
    // message is the second attempt's, since each attempt clears the stack.
    if (!compiles("return " + text) && !compiles(text))
        throw InvalidCommand("{}", textAt(lua.get(), 1));
    // Setting the hook restarts its count, so each command gets the whole limit.
    lua_sethook(lua.get(), stopRunaway, LUA_MASKCOUNT, instructionLimit);
    if (lua_pcall(lua.get(), 0, 1, 0) != LUA_OK)
        throw Error("{}", textAt(lua.get(), 1));
    return valueAt(lua.get(), 1);
}

} // namespace quillmora
