/*
 * Turns a module name into a path, decrypts the file found there and hands its text to the engine
 * to push as a chunk.
 */
#include "scripting/ScriptLoader.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptModules.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

int lua_loader(lua_State* state) {
    std::string path = engine::modulePath(luaL_checkstring(state, 1));
    auto stored = engine::FileUtils::shared().getFileData(path + kEncryptedExtension);
    // With only the name left on the stack, a damaged or empty script returns it too, and
    // `require` goes on.
    lua_settop(state, 1);
    if (!stored) return 1;
    std::optional<std::string> text = DecodeAESChecked(build::kScriptKey, *stored);
    if (!text) {
        engine::logError("The script {}{} is damaged: its length or its last block is wrong", path,
                         kEncryptedExtension);
    } else if (!text->empty()) {
        engine::pushModuleChunk(state, *text, path, true);
    }
    return 1;
}
