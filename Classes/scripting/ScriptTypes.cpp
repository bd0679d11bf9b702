/*
 * Walks the compile-time list of script types, in one place to declare the names to Lua, in the
 * other to find the class behind a name.
 */
#include "scripting/ScriptTypes.h"

#include <string_view>

#include "components/DSprite.h"
#include "components/gui/DButton.h"
#include "components/gui/DProgressBar.h"
#include "engine/base/Boxed.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/LayerColor.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptObjects.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/Menu.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/ParticleSystem.h"
#include "engine/widget/RichLabel.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TtfLabel.h"

namespace glue {
namespace {

template <std::size_t I = 0>
void pushFrom(lua_State* state, engine::Object* object, std::string_view type) {
    if constexpr (I < std::tuple_size_v<decltype(kScriptTypes)>) {
        constexpr auto entry = std::get<I>(kScriptTypes);
        // A cast needs a complete class, and some entries are only forward-declared here, so
        // unmarked ones must not compile this branch.
        if constexpr (entry.byName) {
            using Class = typename decltype(entry)::Class;
            // The first matching name ends the walk even when the cast fails, so a wrong class
            // gives nil and not a plain node.
            if (type == entry.name) return engine::pushScriptObject(state, dynamic_cast<Class*>(object), entry.name);
        }
        pushFrom<I + 1>(state, object, type);
    } else {
        engine::pushScriptObject(state, dynamic_cast<engine::Node*>(object), "Node");
    }
}

}  // namespace

void declareTypes(lua_State* state) {
    std::apply([state](const auto&... type) { (tolua_usertype(state, type.name), ...); }, kScriptTypes);
}

void pushByName(lua_State* state, engine::Object* object, const char* type) {
    // A string_view must not be built from null.
    pushFrom(state, object, type ? type : "");
}

}  // namespace glue
