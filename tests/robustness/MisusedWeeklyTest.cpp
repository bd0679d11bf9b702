// The weekly screen with content that misuses the script bindings: each misuse meets a Lua error, logged through the
// scripts' handler, and the back key still leads home.
#include <filesystem>

#include "tests/support/CapturedLog.h"
#include "tests/support/Packing.h"
#include "tests/support/Support.h"
#include "tests/support/Watchdog.h"
#include "tools/drive/Scenario.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace {

// Opens the weekly screen of event 40 and goes back; gives the errors logged. A hostile script's screen is tapped in
// the middle first, and opened a second time.
std::string playWeekly(bool hostile = false) {
    drive::Session session;
    drive::Scenario scenario{session};
    test::CapturedLog errors;
    scenario.play(std::string(R"(
        allowError("")
        login()
        navigate(40)
        wait(0.5)
        equal(screen(), "Weekly")
    )") + (hostile ? "tap(320, 480) wait(0.5)" : "") +
                  R"(
        back()
        wait(0.5)
        equal(screen(), "HomeView")
    )" + (hostile ? "navigate(40) wait(0.5) back() wait(0.5) equal(screen(), 'HomeView')" : ""));
    return errors.stop();
}

// The unchanged script reads its lore as a label, which this layout makes a plain node.
TEST(MisusedWeekly, ALayoutMemberOfAnotherClassFailsTheCastNotTheGame) {
    test::provideContent({{"t/ui/ccb/weekly/weekly.xml", R"(<Node size="640,960">
        <Label member="m_pTitle" size="400,40" at="320,900"/>
        <Node member="m_pLore" size="592,60" at="24,772"/>
    </Node>)"}});
    EXPECT_THAT(playWeekly(), testing::HasSubstr("weekly/weekly.lua\"]:14: attempt to index a nil value"));
}

// A script that deletes what it made twice, what the layout holds, hands the layout to the collector and casts a
// member to classes it is not; it lists the errors that it met.
constexpr const char* kMisusingScript = R"(
local screen = require("screen")
local view = screen.open("weekly.weekly", "ui/ccb/weekly/weekly")
local lore = view:node("m_pLore")
local list = DTableView:new()
view.root:addChild(list)
list:delete()
local point = Point:new(1, 2)
point:delete()
local copy = lore:getPosition()
copy:delete()
local errors = {}
for _, misuse in ipairs({
    function() list:delete() end,
    function() point:delete() end,
    function() return copy.x end,
    function() view:typed("m_pBounty1Head", "WarriorHeadSmall"):delete() end,
    function() tolua.takeownership(view.root) end,
    function() tolua.cast(lore, "WarriorHeadSmall"):getGrade() end,
    function() tolua.cast(lore, "DTableView"):reloadData() end,
}) do
    local ok, message = pcall(misuse)
    errors[#errors + 1] = ok and "no error" or tostring(message)
end
collectgarbage()
lore:setVisible(true)
error("misuses: " .. table.concat(errors, " | "))
)";

TEST(MisusedWeekly, AScriptThatMisusesValuesMeetsErrors) {
    test::provideFile("weekly/weekly.lua" + std::string(kEncryptedExtension),
                      EncodeAES(build::kScriptKey, kMisusingScript));
    const std::string errors = playWeekly();
    EXPECT_THAT(errors, testing::HasSubstr("misuses: "));
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("no error")));
    for (const char* message : {"invalid 'self' in function 'delete'", "invalid 'self' in accessing variable 'x'",
                                "'delete' of a value that the script did not make",
                                "tolua.takeownership of a Node that the script did not make", "attempt to index"}) {
        EXPECT_THAT(errors, testing::HasSubstr(message)) << message;
    }
}

// Hostile scripts of the kinds that took the game down through the bindings: the reference count, nodes that would
// draw themselves, scenes that are none, a table's scroll indicator given the layout, a pasted text. Each tries its
// misuses under pcall, lets the screen draw, and lists what it met.
struct BindingAttack {
    const char* name;
    const char* script;
    std::vector<const char*> messages;
};

const BindingAttack kBindingAttacks[] = {
    {"ReferenceCount",
     R"(
local screen = require("screen")
local view = screen.open("weekly.weekly", "ui/ccb/weekly/weekly")
local lore = view:node("m_pLore")
local errors = {}
for _, misuse in ipairs({
    function() lore:release() end,
    function() Node:create():autorelease() end,
    function() Director:shared():release() end,
    function() view.root:retain() end,
    function() this:release() end,
    function() Object.release(lore) end,
}) do
    local ok, message = pcall(misuse)
    errors[#errors + 1] = ok and "no error" or tostring(message)
end
collectgarbage()
lore:setVisible(true)
error("misuses: " .. table.concat(errors, " | "))
)",
     {"attempt to call method 'release'", "attempt to call method 'autorelease'", "attempt to call field 'release'"}},
    {"NodesThatDrawThemselves",
     R"(
local screen = require("screen")
local view = screen.open("weekly.weekly", "ui/ccb/weekly/weekly")
local root, lore = view.root, view:node("m_pLore")
local clip, inner, stencil = ClippingNode:create(), Node:create(), Node:create()
lore:addChild(clip)
clip:addChild(inner)
clip:setStencil(stencil)
clip:setInverted(true)
local item = MenuItemSprite:create(Node:create(), Node:create())
local button = ControlButton:create()
inner:addChild(item)
inner:addChild(button)
local errors = {}
for _, misuse in ipairs({
    function() clip:setStencil(clip) end,
    function() clip:setStencil(lore) end,
    function() clip:setStencil(root) end,
    function() stencil:addChild(root) end,
    function() inner:addChild(inner) end,
    function() item:setNormalImage(item) end,
    function() item:setSelectedImage(root) end,
    function() button:setTitleLabel(lore) end,
    function() inner:setUserObject(root) end,
    function() UIUtil:changeParent(lore, inner) end,
    function() view.proxy:deliverChildren(lore, inner) end,
    function() this:showInfoView(this) end,
    function() this:showInfoView(Game:sharedGame()) end,
    function() this:cacheMember(this) end,
}) do
    local ok, message = pcall(misuse)
    errors[#errors + 1] = ok and "no error" or tostring(message)
end
collectgarbage()
error("misuses: " .. table.concat(errors, " | "))
)",
     {"'setStencil'", "'addChild'", "'setNormalImage'", "'setSelectedImage'", "'setTitleLabel'", "'setUserObject'",
      "'UIUtil.changeParent'", "'LayoutProxy.deliverChildren'", "'showInfoView'", "'cacheMember'",
      "'Node other than the object and its ancestors' expected"}},
    {"StencilChainsAndDisplays",
     R"(
local screen = require("screen")
local view = screen.open("weekly.weekly", "ui/ccb/weekly/weekly")
local root = view.root
local errors = {}
local function try(misuse)
    local ok, message = pcall(misuse)
    errors[#errors + 1] = ok and "no error" or tostring(message)
end
-- A stencil whose stencil whose stencil..., built from the top down and from the bottom up.
local top = ClippingNode:create()
root:addChild(top)
try(function()
    local clip = top
    for i = 1, 600 do
        local next = ClippingNode:create()
        clip:setStencil(next)
        clip = next
    end
end)
try(function()
    local inner = Node:create()
    for i = 1, 600 do inner = ClippingNode:create(inner) end
end)
-- A bone's display that would draw its own armature.
local armature, holder, display = Armature(), Node:create(), DecorativeDisplay:create()
holder:addChild(armature)
display:setDisplay(Node:create())
try(function() display:setDisplay(armature) end)
try(function() display:setDisplay(holder) end)
collectgarbage()
error("misuses: " .. table.concat(errors, " | "))
)",
     {"'setStencil'", "'create'", "'setDisplay'", "'Node that draws no armature' expected",
      "'Node that keeps the tree within 512 levels' expected"}},
    {"ScenesTablesAndTexts",
     R"(
local screen = require("screen")
local view = screen.open("weekly.weekly", "ui/ccb/weekly/weekly")
local root = view.root
local children = root:getChildrenCount()
local errors = {}
for _, misuse in ipairs({
    function() GameManager:sharedGameManager():goScene(-1) end,
    function() GameManager:sharedGameManager():goScene(99999) end,
    function() GameManager:sharedGameManager():goScene(0 / 0) end,
}) do
    local ok, message = pcall(misuse)
    errors[#errors + 1] = ok and "no error" or tostring(message)
end
local handler = LuaEventHandler:create(function(event)
    if event == "numberOfCells" then return 0 end
    if event == "cellSize" then return Size(10, 10) end
end)
local list = LuaTableView:createWithHandler(handler, Size(100, 100))
root:addChild(list)
local ok, message = pcall(list.setScrollNode, list, root)
errors[#errors + 1] = ok and "no error" or tostring(message)
local hunt = view:node("m_pBounty1Hunt")
local parts = hunt:getChildrenCount()
list:setScrollNode(hunt)
list:setScrollNode(Node:create())
list:setScrollNode(nil)
if root:getChildrenCount() ~= children + 1 or hunt:getChildrenCount() ~= parts or parts == 0 then
    errors[#errors + 1] = "no error: the layout was emptied"
end
local box = EditBox:create(Size(440, 40))
root:addChild(box)
box:setText(string.rep("w", 100000))
error("misuses: " .. table.concat(errors, " | "))
)",
     {"'goScene'", "'scene tag 0, 1 or 2' expected", "'LuaTableView.setScrollNode'"}},
};

void PrintTo(const BindingAttack& attack, std::ostream* out) { *out << attack.name; }

class HostileBindings : public testing::TestWithParam<BindingAttack> {};

TEST_P(HostileBindings, MeetsErrorsAndTheBackKeyLeadsHome) {
    test::provideFile("weekly/weekly.lua" + std::string(kEncryptedExtension),
                      EncodeAES(build::kScriptKey, GetParam().script));
    const std::string errors = playWeekly();
    EXPECT_THAT(errors, testing::HasSubstr("misuses: "));
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("no error")));
    for (const char* message : GetParam().messages) EXPECT_THAT(errors, testing::HasSubstr(message)) << message;
}

INSTANTIATE_TEST_SUITE_P(Bindings, HostileBindings, testing::ValuesIn(kBindingAttacks),
                         [](const testing::TestParamInfo<BindingAttack>& info) {
                             return std::string(info.param.name);
                         });
// The weekly screen's script replaced by a hostile content author's: whatever it tries with the libraries, the time,
// the heap, the native stack or the collector, it meets at worst a Lua error, the game goes on, and the back key
// still leads home.
struct Attack {
    const char* name;
    const char* script;  // after `view`, the screen's layout, is open
    const char* logged;  // what the errors logged name
};

// A button over the middle of the screen whose tap runs `f`.
constexpr const char* kPrelude = R"(
local screen = require("screen")
local view = screen.open("weekly.weekly", "ui/ccb/weekly/weekly")
screen.events():registerScriptObserver(view.host, screen.goHome, "weekly onback")
local function button(f)
    local item = MenuItem:create()
    item:setContentSize(Size(640, 400))
    item:registerScriptTapHandler(f)
    local menu = Menu:createWithItem(item)
    menu:setPosition(Point(320, 480))
    view.root:addChild(menu)
end
local function again(s) return (string.gsub(s, '.', again)) end
local kind = {}
kind.__tostring = function() return tostring(setmetatable({}, kind)) end
)";

const Attack kAttacks[] = {
    {"ffi", "local ffi = require('ffi') ffi.cast('int*', 1)[0] = 1", "the module ffi is not available"},
    {"jit", "jit.off() require('jit').flush()", "global 'jit'"},
    {"registry", "debug.getregistry().Node = nil", "'getregistry'"},
    {"metatable", "debug.setmetatable(Point(1, 2), getmetatable(Node:create()))", "'setmetatable'"},
    {"passwd", "error(io.open('/etc/passwd'):read('*a'))", "io.open may not read /etc/passwd"},
    {"write outside", "io.open('/tmp/tarv-escaped', 'w'):write('x')", "io.open may not write"},
    {"write through", "io.open(require('cjson') and '../../../../tmp/tarv-escaped', 'w')", "io.open may not write"},
    {"commands", "button(function() io.popen('id') end) os.execute('touch /tmp/tarv-ran')",
     "os.execute is not available"},
    {"exit", "button(function() os.exit(0) end) os.exit(3)", "os.exit is not available"},
    {"native code", "package.loadlib('libc.so.6', 'exit')()", "'loadlib'"},
    {"bytecode", "assert(loadstring(string.dump(function() return 1 end)))()", "wrong mode"},
    {"stdin", "io.read('*l')", "io.read is not available"},
    {"stop the collector", "collectgarbage('stop')", "collectgarbage(\"stop\") is not available"},
    {"finalizer", "local p = newproxy(true) getmetatable(p).__gc = function() while true do end end",
     "newproxy is not available"},
    {"loop at load", "while true do end", "ran past the scripts' budget"},
    {"loop in a tap", "button(function() while true do end end)", "ran past the scripts' budget"},
    {"loop at each frame", "view.root:runAction(LuaCallFuncInterval:create(100, function() while true do end end))",
     "it is called no more"},
    {"pcall loop", "while true do pcall(function() while true do end end) end", "ran past the scripts' budget"},
    {"handler loop", "while true do xpcall(error, function() while true do end end) end",
     "ran past the scripts' budget"},
    {"tostring under pcall", "local t = setmetatable({}, {__tostring = tostring}) while true do pcall(tostring, t) end",
     "ran past the scripts' budget"},
    {"growth", "local t = {} while true do t[#t + 1] = {} end", "not enough memory"},
    {"growth kept",
     "hoard = {} pcall(function() while true do hoard[#hoard + 1] = string.rep('x', 4096) .. #hoard end "
     "end) button(function() hoard[#hoard + 1] = string.rep('y', 1e6) end)",
     "not enough memory"},
    {"doubling", "local s = 'x' while true do s = s .. s end", "not enough memory"},
    {"gsub at load", "again('x')", "stack overflow"},
    {"gsub in a tap", "button(function() again('x') end)", "stack overflow"},
    {"tostring at load", "print(setmetatable({}, kind))", "stack overflow"},
    {"tostring in a tap", "button(function() tostring(setmetatable({}, kind)) end)", "stack overflow"},
    {"pattern at load", "local s = string.rep('a', 40) while true do pcall(s.find, s, string.rep('a*', 40) .. 'b') end",
     "ran past the scripts' budget"},
    {"pattern in a tap", "button(function() ('a'):rep(40):match(('a-'):rep(40) .. 'b') end)",
     "ran past the scripts' budget"},
    {"coroutines", "local function deeper() coroutine.wrap(deeper)() end deeper()", "error"},
    {"class finalizer",
     "button(function() Point.__gc = function() while true do end end end) "
     "Node.__gc = function() while true do end end",
     "error in function '__newindex'"},
    {"raw finalizer", "rawset(Point, '__gc', function() while true do end end)",
     "rawset of Point.__gc is not available"},
    {"collector replaced",
     "button(function() Point['.collector'] = function() while true do end end end) "
     "Point['.collector'] = function() while true do end end",
     "error in function '__newindex'"},
    {"finalizer behind another metatable",
     "local base = getmetatable(Point) setmetatable(Point, nil) Point.__gc = function() error('mine') end "
     "setmetatable(Point, base) button(function() for i = 1, 1e3 do local p = Point(i, i) end collectgarbage() end) "
     "for i = 1, 1e3 do local p = Point(i, i) end collectgarbage() error('collected')",
     "collected"},
    {"methods of a class",
     "function Node:tagged() return 'tag ' .. self:getTag() end view.root:setTag(7) "
     "button(function() error(view.root:tagged()) end) error(Layer:create():tagged())",
     "tag 7"},
    {"loader", "local function reader() load(reader) end load(reader) error('read')", "error"},
};

class HostileWeekly : public testing::TestWithParam<Attack> {};

TEST_P(HostileWeekly, MeetsAnErrorAndTheBackKeyLeadsHome) {
    const Attack& attack = GetParam();
    // Well above what the slowest attack takes under the sanitizers, and the heap's limit above what the game holds.
    test::Watchdog watchdog(std::chrono::seconds(60), std::size_t{2} << 30);
    test::provideFile("weekly/weekly.lua" + std::string(kEncryptedExtension),
                      EncodeAES(build::kScriptKey, std::string(kPrelude) + attack.script));
    const std::string errors = playWeekly(true);
    EXPECT_THAT(errors, testing::HasSubstr(attack.logged));
    EXPECT_FALSE(std::filesystem::exists("/tmp/tarv-escaped"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/tarv-ran"));
}

INSTANTIATE_TEST_SUITE_P(Attacks, HostileWeekly, testing::ValuesIn(kAttacks),
                         [](const testing::TestParamInfo<Attack>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
