#include "tools/pack/Scripts.h"

#include <lua.hpp>
#include <memory>

#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace pack {

void packScript(const Source& source, Output& output) {
    std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    // Lua shortens long chunk names, so its message starts at ":line:" and gets the file here.
    if (luaL_loadbuffer(lua.get(), source.bytes.data(), source.bytes.size(), "=") != 0) {
        throw SourceError(source.file + lua_tostring(lua.get(), -1));
    }
    output.add(source.at(1), source.path + kEncryptedExtension, EncodeAES(build::kScriptKey, source.bytes));
}

}  // namespace pack
