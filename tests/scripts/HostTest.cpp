// Runs each file of host/ in a fresh script state with the host's modules and a small layout. A file returns a table
// of cases; each case that raises fails with its traceback.
#include <filesystem>

#include "components/DRoot.h"
#include "engine/action/Action.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/render/Image.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"
#include "scripting/HostGlue.h"
#include "scripting/ScriptHost.h"
#include "tests/core/Scripts.h"
#include "tests/support/Packing.h"
#include "tests/support/Stage.h"

namespace {

namespace fs = std::filesystem;
using engine::Point;

// A global because a lua_CFunction is a plain function pointer and its lambda can capture nothing.
// It is set only while a HostScripts fixture lives.
test::Stage* stage = nullptr;
// What the cases add their nodes to: it passes touches on as the game does.
DRoot* root = nullptr;

// Reads two numbers, at index and index + 1. A missing or non-numeric argument raises a Lua error,
// which fails the case.
Point pointAt(lua_State* L, int index = 1) {
    return {static_cast<float>(luaL_checknumber(L, index)), static_cast<float>(luaL_checknumber(L, index + 1))};
}

// luaL_error does not return, so a caller gets a node or control leaves the function. Callers can
// use the result without a null check.
engine::Node* nodeAt(lua_State* L, int index = 1) {
    auto* node = dynamic_cast<engine::Node*>(engine::toScriptObject(L, index));
    if (!node) luaL_error(L, "argument #%d is no node", index);
    return node;
}

// Pushes the values in order and returns their count, which is what Lua expects from a C function
// as its number of results.
int numbers(lua_State* L, std::initializer_list<double> values) {
    for (double value : values) lua_pushnumber(L, value);
    return static_cast<int>(values.size());
}

// What the cases may do to the stage, and the few engine calls that they need besides the host's.
const luaL_Reg kStageFunctions[] = {
    {"tap", [](lua_State* L) { return stage->tap(pointAt(L)), 0; }},
    {"press", [](lua_State* L) { return stage->press(pointAt(L)), 0; }},
    {"moveTo", [](lua_State* L) { return stage->moveTo(pointAt(L)), 0; }},
    {"release", [](lua_State* L) { return stage->release(pointAt(L)), 0; }},
    {"frames", [](lua_State* L) { return stage->runFrames(static_cast<int>(luaL_optnumber(L, 1, 1))), 0; }},
    // Runs the function in a pool of its own, so that what it makes and nothing holds is gone afterwards.
    {"pooled",
     [](lua_State* L) {
         engine::AutoreleasePool pool;
         // The function is argument 1 and the rest are passed to it: with pooled(f, a, b) the top
         // is 3, so 2 arguments go along. Its results are dropped.
         lua_call(L, lua_gettop(L) - 1, 0);
         return 0;
     }},
    {"backKey", [](lua_State*) { return engine::KeypadDispatcher::shared()->dispatchBack(), 0; }},
    {"stage", [](lua_State* L) { return glue::pushObject(L, root, "Node"), 1; }},
    {"newNode", [](lua_State* L) { return glue::pushObject(L, engine::Node::create(), "Node"), 1; }},
    {"size", [](lua_State* L) { return glue::pushCopy(L, engine::Size(pointAt(L).x, pointAt(L).y), "Size"), 1; }},
    {"color",
     [](lua_State* L) {
         engine::Color3B color(static_cast<std::uint8_t>(luaL_checknumber(L, 1)),
                               static_cast<std::uint8_t>(luaL_checknumber(L, 2)),
                               static_cast<std::uint8_t>(luaL_checknumber(L, 3)));
         // The comma operator pushes the copy and then gives 1, the number of results. Entries
         // that end in 0 return nothing to the script.
         return glue::pushCopy(L, color, "Color3B"), 1;
     }},
    {"children",
     [](lua_State* L) {
         engine::Node* node = nodeAt(L);
         lua_createtable(L, static_cast<int>(node->getChildrenCount()), 0);
         int index = 0;
         for (engine::Node* child : node->getChildren()) {
             glue::pushObject(L, child, "Node");
             // The child lies on top of the table, hence -2. Storing it pops it again, and the
             // index is raised first because Lua lists start at 1.
             lua_rawseti(L, -2, ++index);
         }
         return 1;
     }},
    {"place", [](lua_State* L) { return nodeAt(L)->setPosition(pointAt(L, 2)), 0; }},
    {"resize",
     [](lua_State* L) {
         // The node is argument 1, so the two numbers are read from argument 2 on.
         return nodeAt(L)->setContentSize({pointAt(L, 2).x, pointAt(L, 2).y}), 0;
     }},
    {"where",
     [](lua_State* L) {
         return numbers(L, {nodeAt(L)->getPosition().x, nodeAt(L)->getPosition().y});
     }},
    {"extent",
     [](lua_State* L) {
         return numbers(L, {nodeAt(L)->getContentSize().width, nodeAt(L)->getContentSize().height});
     }},
    {"shown", [](lua_State* L) { return lua_pushboolean(L, nodeAt(L)->isVisible()), 1; }},
    {"scaleOf", [](lua_State* L) { return numbers(L, {nodeAt(L)->getScale()}); }},
    {"runAction",
     [](lua_State* L) {
         // The cast gives null for anything that is not an action, and the next line turns that
         // into a Lua error.
         auto* action = dynamic_cast<engine::Action*>(engine::toScriptObject(L, 2));
         if (!action) return luaL_error(L, "argument #2 is no action");
         return nodeAt(L)->runAction(action), 0;
     }},
    {"eyeOf",
     [](lua_State* L) {
         engine::Vector3 eye = nodeAt(L)->getCameraEye();
         return numbers(L, {eye.x, eye.y, eye.z});
     }},
    {"setEye",
     [](lua_State* L) {
         nodeAt(L)->setCameraEye({static_cast<float>(luaL_checknumber(L, 2)),
                                  static_cast<float>(luaL_checknumber(L, 3)),
                                  static_cast<float>(luaL_checknumber(L, 4))});
         return 0;
     }},
    {"parentOf", [](lua_State* L) { return glue::pushObject(L, nodeAt(L)->getParent(), "Node"), 1; }},
};

// A screen of named nodes and buttons, a cell, a timeline and a table of three rows of four fields.
const test::Sources kFixture{
    {"t/ui/ccb/host/main.xml", R"(<Node size="100%">
        <Label member="m_pTitle" text="Hi" at="320,900"/>
        <Button member="m_pFirst" menu="onItem" image="p.png" at="100,800" tag="1"/>
        <Button menu="onItem" image="p.png" at="200,800" tag="2"/>
        <ControlButton member="m_pPress" control="onPress" image="p.png" size="80" at="400,800"/>
        <Sprite member="m_pPicture" image="p.png" at="500,800">
          <Timeline name="pulse" duration="0.2"/>
          <Keys in="pulse" scale="0:1 0.2:1.2"/>
        </Sprite>
      </Node>)"},
    {"t/ui/ccb/host/other.xml", R"(<Node size="100%"><Label member="m_pTitle" text="Other"/>
        <Sprite member="m_pBadge" image="p.png"/></Node>)"},
    {"t/ui/ccb/host/cell.xml", R"(<Node size="200,50"><Label member="m_pName" text="row"/></Node>)"},
    {"t/data/hostrows.tsv", "key\tname\tlevel\tkind\n1\tAsh\t3\ta\n2\tBirch\t5\tb\n3\tCedar\t7\tc"},
    {"t/p.png", engine::Image(40, 20, {255, 255, 255, 255}).encodePng()},
};

class HostScripts : public testing::TestWithParam<std::string> {
protected:
    // Everything the cases rely on is set up here: the stage and root pointers, the content, the
    // host module and then the helper functions as globals. The member m_stage is already
    // constructed when the body runs, so its address can be published.
    HostScripts() {
        stage = &m_stage;
        root = m_stage.add(DRoot::create());
        test::provideContent(kFixture);
        L = test::scriptState();
        luaopen_ScriptHost(L);
        // The loop walks the array by its size, so the list needs no closing null entry, which
        // luaL_register would require.
        for (const luaL_Reg& function : kStageFunctions) lua_register(L, function.name, function.func);
        lua_pushstring(L, TARV_HOST_TESTS);
        lua_setglobal(L, "HOST_TESTS");
        // The cases share a file of the tests' own folder, which content could not read.
        lua_register(L, "dofile", [](lua_State* state) {
            // Replaces Lua's own dofile. The message is on top of the stack after a failure, and
            // lua_error passes it on to the calling case.
            if (luaL_dofile(state, luaL_checkstring(state, 1)) != 0) return lua_error(state);
            // Only the path lies below the file's results, so a file that returns one table leaves
            // a top of 2 and gives 1 result.
            return lua_gettop(state) - 1;
        });
    }
    // Clears the globals while m_stage still exists, as members are destroyed after this body.
    // Otherwise they would point at a stage that is gone.
    ~HostScripts() override {
        stage = nullptr;
        root = nullptr;
    }

    // One stage serves all cases of a file, so nodes that a case leaves on it are still there for
    // the next.
    test::Stage m_stage;
    lua_State* L;
};

TEST_P(HostScripts, PassEveryCase) {
    const std::string file = (fs::path(TARV_HOST_TESTS) / (GetParam() + ".lua")).string();
    ASSERT_EQ(luaL_dofile(L, file.c_str()), 0) << lua_tostring(L, -1);
    ASSERT_TRUE(lua_istable(L, -1)) << file << " returns no table of cases";
    lua_getglobal(L, "debug");
    lua_getfield(L, -1, "traceback");
    // Fixed indices, since the loop pushes and pops above them. With the table of cases at 1 and
    // debug at 2, traceback is 3 and cases is 3 - 2 = 1.
    const int traceback = lua_gettop(L), cases = traceback - 2;
    // A nil key makes lua_next start at the first entry. The order of entries is unspecified, so a
    // case must not rely on another having run before it.
    lua_pushnil(L);
    while (lua_next(L, cases)) {
        // Keys have to be strings: lua_tostring would convert a number in place, and lua_next
        // could not continue from the changed key.
        std::string name = lua_tostring(L, -2);
        // The call consumes the case function and leaves its key on the stack, which the next
        // lua_next needs. The handler adds the traceback while the failing stack still exists.
        if (lua_pcall(L, 0, 0, traceback) != 0) {
            // A non-fatal failure, so the remaining cases still run. The message is popped
            // afterwards to bring the key back to the top.
            ADD_FAILURE() << name << ": " << lua_tostring(L, -1);
            lua_pop(L, 1);
        }
        // Lets the stage run between cases, after a failed one too, so that work due in the next
        // frame falls before the next case.
        m_stage.runFrames();
    }
}

// Called while the suite's tests are being listed, before a fixture exists, so it uses only the
// folder. Subfolders are not searched, and a missing folder throws.
std::vector<std::string> caseFiles() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(TARV_HOST_TESTS)) {
        if (entry.path().extension() == ".lua") names.push_back(entry.path().stem());
    }
    // Directory order is unspecified; sorting keeps the order of the tests the same between
    // machines.
    std::sort(names.begin(), names.end());
    return names;
}

// The file's stem becomes the test's name, which GoogleTest limits to letters, digits and
// underscores. A file called my-cases.lua would not do.
INSTANTIATE_TEST_SUITE_P(Files, HostScripts, testing::ValuesIn(caseFiles()),
                         [](const auto& info) { return info.param; });

}  // namespace
