#include "tools/drive/Functions.h"

#include <cctype>
#include <cstdlib>

#include "components/BusyLayer.h"
#include "components/DPopup.h"
#include "components/OwnBackKeyRule.h"
#include "components/ResourceManager.h"
#include "engine/base/Clock.h"
#include "engine/base/ReleaseLater.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "host/desktop/TextDialog.h"
#include "model/DataManager.h"
#include "model/drop/DropModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/user/UserInfoView.h"
#include "tools/drive/Contrast.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Fitting.h"
#include "tools/drive/LuaValues.h"
#include "tools/drive/Overlaps.h"
#include "tools/drive/Scenario.h"

namespace drive {
namespace {

constexpr double kShortWait = 3, kLongWait = 10;

template <class List>
Json::Value jsonList(const List& items) {
    Json::Value list(Json::arrayValue);
    for (const auto& item : items) list.append(item);
    return list;
}

int settled(Scenario& scenario) {
    scenario.session().settle();
    return 0;
}

Node* awaitTarget(Scenario& scenario, lua_State* state, double seconds = kShortWait) {
    return Finger(scenario.session()).waitFor(readTarget(state, 1), seconds);
}

// Input

int tap(Scenario& scenario, lua_State* state) {
    Finger finger(scenario.session());
    lua_type(state, 1) == LUA_TNUMBER ? finger.press(readPoint(state, 1)) : finger.press(readTarget(state, 1));
    return 0;
}

int hold(Scenario& scenario, lua_State* state) {
    Finger(scenario.session()).press(readTarget(state, 1), luaL_checknumber(state, 2));
    return 0;
}

int drag(Scenario& scenario, lua_State* state) {
    Finger(scenario.session()).drag(readPoint(state, 1), readPoint(state, 3));
    return 0;
}

int enter(Scenario& scenario, lua_State* state) {
    host::TextDialog* dialog = scenario.session().device().textDialog();
    if (!dialog) fail("no text dialog is open; tap an edit box first");
    dialog->clear();
    dialog->type(luaL_checkstring(state, 1));
    dialog->accept();
    return settled(scenario);
}

// Types into the open text dialog and leaves it open, as a player who taps elsewhere next.
int typeText(Scenario& scenario, lua_State* state) {
    host::TextDialog* dialog = scenario.session().device().textDialog();
    if (!dialog) fail("no text dialog is open; tap an edit box first");
    dialog->clear();
    dialog->type(luaL_checkstring(state, 1));
    return settled(scenario);
}

int back(Scenario& scenario, lua_State*) {
    scenario.session().device().backKey();
    return settled(scenario);
}

int background(Scenario& scenario, lua_State*) {
    host::native::enterBackground();
    return settled(scenario);
}

int foreground(Scenario& scenario, lua_State*) {
    host::native::enterForeground();
    return settled(scenario);
}

int navigate(Scenario& scenario, lua_State* state) {
    if (!engine::singletonSlot<Game>()) fail("there is no game to navigate; log in first");
    game()->NavigateTo(navigation::NavigationType(luaL_checkinteger(state, 1)));
    return settled(scenario);
}

// The navigation type of the screen on show; 0 before the game.
int navigation(Scenario&, lua_State* state) {
    return pushJson(state, engine::singletonSlot<Game>() ? int(game()->getNavigationType()) : 0);
}

// Posts a global event, with a number or a text as its object, and runs no frame: what the next call sees is the
// frame in which the event was handled.
int postNow(Scenario&, lua_State* state) {
    engine::Object* object = nullptr;
    if (lua_type(state, 2) == LUA_TNUMBER) object = engine::Integer::create(int(lua_tointeger(state, 2)));
    if (lua_type(state, 2) == LUA_TSTRING) object = engine::String::create(lua_tostring(state, 2));
    globalEvents()->postNotification(luaL_checkstring(state, 1), object);
    forgetLook();
    return 0;
}

int post(Scenario& scenario, lua_State* state) {
    postNow(scenario, state);
    return settled(scenario);
}

// Time

int wait(Scenario& scenario, lua_State* state) {
    scenario.session().run(luaL_checknumber(state, 1));
    return 0;
}

int waitFor(Scenario& scenario, lua_State* state) {
    awaitTarget(scenario, state, luaL_optnumber(state, 2, kLongWait));
    return 0;
}

// Looking

int screen(Scenario&, lua_State* state) { return pushJson(state, screenName()); }

int shows(Scenario&, lua_State* state) { return pushJson(state, readTarget(state, 1).find() != nullptr); }

int count(Scenario&, lua_State* state) { return pushJson(state, readTarget(state, 1).matches().size()); }

int text(Scenario& scenario, lua_State* state) { return pushJson(state, textWithin(awaitTarget(scenario, state))); }

int center(Scenario& scenario, lua_State* state) {
    engine::Point point = visibleArea(awaitTarget(scenario, state))->center();
    return pushJson(state, point.x) + pushJson(state, point.y);
}

int bounds(Scenario& scenario, lua_State* state) {
    engine::Rect area = *visibleArea(awaitTarget(scenario, state));
    Json::Value box;
    box["x"] = area.origin.x;
    box["y"] = area.origin.y;
    box["width"] = area.size.width;
    box["height"] = area.size.height;
    return pushJson(state, box);
}

int enabled(Scenario& scenario, lua_State* state) {
    awaitTarget(scenario, state);
    Node* node = readTarget(state, 1).find(true);
    Node* button = node ? buttonFor(node, visibleArea(node)->center()) : nullptr;
    if (!button) fail("{} is no button", readTarget(state, 1).toString());
    return pushJson(state, !isDisabled(button));
}

// Whether its button looks as though it can act: enabled, and not held back by what it still needs.
int ready(Scenario& scenario, lua_State* state) {
    awaitTarget(scenario, state);
    Node* node = readTarget(state, 1).find(true);
    Node* button = node ? buttonFor(node, visibleArea(node)->center()) : nullptr;
    if (!button) fail("{} is no button", readTarget(state, 1).toString());
    auto* item = dynamic_cast<engine::MenuItem*>(button);
    return pushJson(state, !isDisabled(button) && (!item || item->isReady()));
}

// How each match of the target reads against what lies behind it, in the order of `index`, as {contrast=, opacity=}.
int readable(Scenario&, lua_State* state) {
    Json::Value list(Json::arrayValue);
    for (const Reading& reading : readings(readTarget(state, 1).matches())) {
        Json::Value entry;
        entry["contrast"] = reading.contrast;
        entry["opacity"] = reading.opacity;
        list.append(entry);
    }
    return pushJson(state, list);
}

// The buttons that a touch would reach now, each as {x=, y=, name=} at its centre.
int buttons(Scenario&, lua_State* state) {
    Json::Value list(Json::arrayValue);
    for (Node* node : nodesOnStage()) {
        std::optional<engine::Rect> area = isButton(node) ? visibleArea(node) : std::nullopt;
        if (!area || isDisabled(node) || coverOf(node)) continue;
        Json::Value button;
        button["x"] = area->center().x;
        button["y"] = area->center().y;
        button["name"] = describe(node);
        list.append(button);
    }
    return pushJson(state, list);
}

// Texts and pictures in drawing order, each as {name=, text=, x=, y=, width=, height=, whole={width=, height=}}: the
// part of it on view (of a text, of its lines), and its whole size; those inside `spared` left out.
int pushLaidOver(lua_State* state, const std::vector<Node*>& nodes, Node* spared) {
    Json::Value list(Json::arrayValue);
    for (Node* node : nodes) {
        if (spared && isInside(node, spared)) continue;
        engine::Rect area = *inkedArea(node);
        Json::Value entry;
        entry["name"] = describe(node);
        entry["text"] = textOf(node).value_or("");
        entry["x"] = area.origin.x;
        entry["y"] = area.origin.y;
        entry["width"] = area.size.width;
        entry["height"] = area.size.height;
        const engine::Rect box = node->worldBoundingBox();
        entry["whole"]["width"] = box.size.width;
        entry["whole"]["height"] = box.size.height;
        list.append(entry);
    }
    return pushJson(state, list);
}

// What the target would hide of the screen, the bars and the popups under it, in that form. Those inside the second
// target, if given, are left out.
int beneath(Scenario& scenario, lua_State* state) {
    Node* over = awaitTarget(scenario, state);
    Node* spared = lua_isnoneornil(state, 2) ? nullptr : readTarget(state, 2).find(true);
    return pushLaidOver(state, drive::beneath(over), spared);
}

// What lies over the target, drawn after it, in the same form; those inside the second target, if given, left out.
int over(Scenario& scenario, lua_State* state) {
    Node* under = awaitTarget(scenario, state);
    Node* spared = lua_isnoneornil(state, 2) ? nullptr : readTarget(state, 2).find(true);
    return pushLaidOver(state, drive::over(under), spared);
}

// The texts on show that are set smaller than their siblings, or that fill the picture that frames them: one line each.
int fitting(Scenario&, lua_State* state) {
    Json::Value list(Json::arrayValue);
    for (const std::string& fault : fittingFaults()) list.append(fault);
    return pushJson(state, list);
}

// The texts on show that touch another: one line for each pair.
int crowding(Scenario&, lua_State* state) {
    Json::Value list(Json::arrayValue);
    for (const std::string& fault : crowdingFaults()) list.append(fault);
    return pushJson(state, list);
}

int tree(Scenario&, lua_State* state) { return pushJson(state, dumpTree(lua_toboolean(state, 1))); }

// Holds the frame to its fingerprint, and leaves it as NAME.png in the folder that TARV_SHOTS names.
int shot(Scenario& scenario, lua_State* state) {
    std::string name = luaL_checkstring(state, 1);
    if (name.empty() || !std::ranges::all_of(name, [](char c) { return std::isalnum(c) || c == '-' || c == '_'; })) {
        fail("\"{}\" is no name of letters, digits, '-' and '_'", name);
    }
    engine::Image frame = engine::Director::shared()->captureFrame();
    logTextsOverTexts();
    const char* folder = std::getenv("TARV_SHOTS");
    std::string path = folder && *folder ? std::filesystem::absolute(folder) / (name + ".png") : "";
    if (!path.empty() && !frame.savePng(path)) fail("cannot write {}", path);
    if (Shots* shots = scenario.shots()) shots->check(name, frame);
    return 0;
}

// The children that `children` listed, by their ids.
std::vector<WeakRef<Node>>& listedChildren() {
    static auto& listed = *new std::vector<WeakRef<Node>>;
    return listed;
}

void listChild(Node* child, bool ofScreen, Json::Value& list) {
    listedChildren().emplace_back(child);
    Json::Value entry;
    entry["name"] = className(child);
    entry["id"] = static_cast<Json::UInt>(listedChildren().size());
    entry["screen"] = ofScreen;
    entry["ownRule"] = dynamic_cast<OwnBackKeyRule*>(child) != nullptr;
    list.append(entry);
    if (auto* view = dynamic_cast<Observing*>(child)) {
        for (Node* inner : view->openChildren()) listChild(inner, ofScreen, list);
    }
}

// The children open now, each as `{name=, id=, screen=, ownRule=}`: the shown screen's children (`screen` set), then
// the popups that the game shows over them, each followed by its own, so that the last is the one that the back key
// reaches first; `ownRule` where the back key may leave it open.
int children(Scenario&, lua_State* state) {
    Json::Value list(Json::arrayValue);
    if (engine::singletonSlot<Game>()) {
        if (auto* screen = dynamic_cast<Observing*>(game()->getShownScreen())) {
            for (Node* child : screen->openChildren()) listChild(child, true, list);
        }
        for (DPopup* popup : game()->shownPopups()) listChild(popup, false, list);
    }
    return pushJson(state, list);
}

// Whether the child of that id is still on show.
int isShown(Scenario&, lua_State* state) {
    const auto id = static_cast<std::size_t>(luaL_checkinteger(state, 1));
    Node* node = id >= 1 && id <= listedChildren().size() ? listedChildren()[id - 1].get() : nullptr;
    return pushJson(state, node && node->isRunning() && visibleArea(node).has_value());
}

int stats(Scenario&, lua_State* state) {
    engine::Director::Stats frame = engine::Director::shared()->getStats();
    Json::Value figures;
    figures["objects"] = engine::Object::liveCount();
    const bool playing = engine::singletonSlot<Game>() != nullptr;
    figures["heldBack"] = playing ? UserInfoView::sharedUserInfoView()->heldBackCount() : 0;
    figures["awardsWaiting"] = playing ? models()->getDropModel()->waitingCount() : 0;
    figures["busy"] = httpClient()->getBusyLayer()->getBusyCount();
    figures["textureBytes"] = frame.textureBytes;
    figures["drawCalls"] = frame.drawCalls;
    figures["frameMs"] = frame.frameMs;
    return pushJson(state, figures);
}

// Lets go of the pictures and armatures that nothing shows, as the game does past its texture budget, so that what
// `stats` counts next is what the screens hold.
int clearCaches(Scenario& scenario, lua_State*) {
    ResourceManager::sharedResourceManager()->clearCache();
    engine::releaseLaterNow();
    scenario.session().runFrames(1);
    return 0;
}

// The world outside the game

int device(Scenario& scenario, lua_State* state) {
    HeadlessDevice& device = scenario.session().device();
    device.network = readJson(state, 1).get("network", device.network).asInt();
    Json::Value seen;
    seen["links"] = jsonList(device.links);
    seen["reminders"] = jsonList(device.reminders);
    seen["clipboard"] = device.clipboard;
    seen["quit"] = device.hasQuit();
    return pushJson(state, seen);
}

int request(Scenario& scenario, lua_State* state) {
    Json::Value given = readJson(state, 3);
    std::string arguments = given.isString() ? given.asString() : JsonView(given).toString();
    if (!given.isNull() && !JsonDocument::parse(arguments).view().isObject()) fail("the arguments are no JSON object");
    if (httpClient()->getURL().empty()) fail("the game has no server yet; log in first");

    auto reply = std::make_shared<Json::Value>();
    httpClient()
        ->requestFromLua(0, luaL_checkstring(state, 1), luaL_checkstring(state, 2), arguments, lua_toboolean(state, 4))
        ->setCallback({httpClient(), [reply](JsonView, JsonView answer) { *reply = answer.value(); }});
    scenario.session().settle();
    return pushJson(state, *reply);
}

int control(Scenario& scenario, lua_State* state) {
    return pushJson(state, scenario.session().server().control(luaL_checkstring(state, 1), readJson(state, 2)));
}

int advance(Scenario& scenario, lua_State* state) {
    double seconds = luaL_checknumber(state, 1);
    scenario.session().server().advance(seconds);
    engine::Clock::advance(seconds);
    return settled(scenario);
}

int allowError(Scenario& scenario, lua_State* state) {
    scenario.allowError(luaL_checkstring(state, 1));
    return 0;
}

constexpr Function kFunctions[] = {
    {"navigate", navigate},
    {"navigation", navigation},
    {"post", post},
    {"postNow", postNow},
    {"tap", tap},
    {"hold", hold},
    {"drag", drag},
    {"enter", enter},
    {"typeText", typeText},
    {"back", back},
    {"background", background},
    {"foreground", foreground},
    {"wait", wait},
    {"waitFor", waitFor},
    {"screen", screen},
    {"shows", shows},
    {"count", count},
    {"text", text},
    {"center", center},
    {"bounds", bounds},
    {"enabled", enabled},
    {"ready", ready},
    {"readable", readable},
    {"buttons", buttons},
    {"beneath", beneath},
    {"over", over},
    {"fitting", fitting},
    {"crowding", crowding},
    {"tree", tree},
    {"shot", shot},
    {"stats", stats},
    {"children", children},
    {"isShown", isShown},
    {"clearCaches", clearCaches},
    {"device", device},
    {"request", request},
    {"control", control},
    {"advance", advance},
    {"allowError", allowError},
};

}  // namespace

std::span<const Function> functions() { return kFunctions; }

}  // namespace drive
