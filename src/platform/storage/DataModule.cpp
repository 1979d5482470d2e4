/*
 * Runs a Lua text in a fresh state without libraries and copies the table it returns into a
 * DataValue tree. Sandbox loads and calls the chunk under an instruction hook, then walks the
 * result on the Lua stack, recursing once per nested table. Lua's allocator and the copy draw on
 * one MemoryAllowance, so what the script uses up is no longer there for the copy. Failures leave
 * as exceptions whose text begins with the module's name.
 */
#include "platform/storage/DataModule.h"

#include "platform/core/Engine.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace quillmora {

namespace {

constexpr int instructionLimit = 1'000'000;
constexpr std::size_t memoryLimit = 32U << 20U;
/// Comparing two texts is one instruction however long they are, so their length has a limit too.
constexpr std::size_t textLimit = 16U << 10U;
// The returned table is depth 0, so values at depth 16 pass and those at 17 are refused.
constexpr int depthLimit = 16;

/// Nothing is given back when memory is freed, so the limit also bounds the time spent on copying.
class MemoryAllowance {
public:
    // Comparing before subtracting keeps the unsigned count from wrapping. A refused request takes
    // nothing.
    bool take(std::size_t bytes) {
        if (bytes > left)
            return false;
        left -= bytes;
        return true;
    }

private:
    std::size_t left = memoryLimit;
};

// Lua's allocator contract: size zero frees, and null for a larger size is reported as lack of
// memory. Only growth is charged: going from 100 to 150 bytes takes 50, shrinking to 80 takes
// none.
void* allocate(void* allowance, void* block, std::size_t oldSize, std::size_t newSize) {
    if (newSize == 0) {
        std::free(block);
        return nullptr;
    }
    // For a new block, Lua passes the kind of object in place of the old size.
    if (!block && oldSize == LUA_TSTRING && newSize > textLimit)
        return nullptr;
    const std::size_t held = block ? oldSize : 0;
    if (newSize > held && !static_cast<MemoryAllowance*>(allowance)->take(newSize - held))
        return nullptr;
    return std::realloc(block, newSize);
}

// The error unwinds to the lua_pcall in evaluate, which ends even an endless loop.
void stopRunning(lua_State* lua, lua_Debug* /*where*/) {
    lua_pushliteral(lua, "runs too long");
    lua_error(lua);
}

class Sandbox {
public:
    // Each open table keeps a key and a value on the stack, hence two slots a level, reserved here
    // once for the whole walk.
    explicit Sandbox(std::string name) : name(std::move(name)) {
        if (!lua || lua_checkstack(lua.get(), 2 * depthLimit + LUA_MINSTACK) == 0)
            fail("not enough memory");
    }

    DataValue evaluate(std::string_view text) {
        lua_sethook(lua.get(), stopRunning, LUA_MASKCOUNT, instructionLimit);
        // Mode "t" refuses precompiled chunks. The "=" makes Lua use the name as it stands, so
        // messages read "line:3: ...".
        if (luaL_loadbufferx(lua.get(), text.data(), text.size(), "=line", "t") != LUA_OK ||
            lua_pcall(lua.get(), 0, 1, 0) != LUA_OK)
            fail(textAt(-1));
        if (!lua_istable(lua.get(), -1))
            fail("does not return a table");
        // The copy runs outside lua_pcall, where a Lua error would abort the program, so it must
        // keep to calls that cannot raise one.
        return copyTop(name + ":", "", 0);
    }

private:
    [[noreturn]] void fail(std::string_view problem) const { throw Error("{}: {}", name, problem); }

    std::string textAt(int index) const {
        std::size_t length = 0;
        const char* const text = lua_tolstring(lua.get(), index, &length);
        return {text, length};
    }

    /// A table may hold itself, or another one many times over, so the copy has limits of its own.
    DataValue copyTop(std::string place, std::string key, int depth) {
        if (depth > depthLimit)
            fail("nests too deeply");
        // Paths are charged too, as every value stores its own. Ten levels that each refer twice
        // to the next would unfold into 1024 copies of the last.
        charge(sizeof(DataValue) + place.size() + key.size());
        DataValue::Content content = contentOfTop(place, depth);
        return {std::move(place), std::move(key), std::move(content)};
    }

    DataValue::Content contentOfTop(const std::string& place, int depth) {
        switch (lua_type(lua.get(), -1)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(lua.get(), -1) != 0;
        case LUA_TNUMBER:
            // Integers become doubles, so beyond 2^53 they may be rounded.
            return lua_tonumber(lua.get(), -1);
        case LUA_TSTRING:
            charge(lua_rawlen(lua.get(), -1));
            return textAt(-1);
        case LUA_TTABLE:
            return entriesOfTop(place, depth);
        default:
            throw Error("{} is not data", place);
        }
    }

    DataValue::Table entriesOfTop(const std::string& place, int depth) {
        DataValue::Table entries;
        // lua_next needs the previous key on top, so only the value is popped. At the end it
        // removes the key and leaves the table on top.
        for (lua_pushnil(lua.get()); lua_next(lua.get(), -2) != 0; lua_pop(lua.get(), 1)) {
            const std::string key = keyBelowTop(place);
            entries.push_back(
                copyTop(fmt::format("{}{}{}", place, depth == 0 ? ' ' : '.', key), key, depth + 1));
        }
        return entries;
    }

    std::string keyBelowTop(const std::string& place) const {
        // Integers are formatted here because lua_tolstring would turn the key itself into a
        // string and confuse lua_next.
        if (lua_isinteger(lua.get(), -2) != 0)
            return std::to_string(lua_tointeger(lua.get(), -2));
        if (lua_type(lua.get(), -2) != LUA_TSTRING)
            throw Error("{} has a key that is neither a text nor a whole number", place);
        return textAt(-2);
    }

    void charge(std::size_t bytes) {
        if (!allowance.take(bytes))
            fail("not enough memory");
    }

    std::string name;
    MemoryAllowance allowance;
    // Declared after allowance, because creating the state already allocates through it.
    std::unique_ptr<lua_State, decltype(&lua_close)> lua{lua_newstate(allocate, &allowance), lua_close};
};

} // namespace

DataValue evaluateDataModule(std::string_view text, const std::string& name) {
    return Sandbox(name).evaluate(text);
}

std::string dataModuleFile(std::string_view module) {
    std::string file(module);
    std::ranges::replace(file, '.', '/');
    return file + ".lua";
}

bool dataModuleExists(std::string_view module) {
    return files().exists(dataModuleFile(module));
}

// Reads the package path directly, past the search paths, yet errors still carry the relative
// name.
DataValue packageDataModule(std::string_view module) {
    const std::string file = dataModuleFile(module);
    return evaluateDataModule(readFile(environment().packagePath + "src/" + file), file);
}

} // namespace quillmora
