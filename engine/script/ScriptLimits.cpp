#include "engine/script/ScriptLimits.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/script/Lua.h"
//
#include <luajit.h>

namespace engine {
namespace {

// Instructions between two looks at the clock and the stack: few enough that a script recursing through native code
// cannot use up the reserve in between.
constexpr int kCheckInterval = 100;
// The least growth of the heap between two collections, so that a small heap is not collected over and over.
constexpr std::size_t kLeastGrowth = std::size_t{4} << 20;
// Class table to the finalizer of its values, which it holds only while the host collects.
constexpr const char* kFinalizersKey = "engine.finalizers";

int unfailing = 0;

// The lowest address of this thread's stack that the scripts may use.
std::uintptr_t stackFloor() {
    static const std::uintptr_t floor = [] {
        pthread_attr_t attributes;
        void* low = nullptr;
        std::size_t size = 0;
        if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
            pthread_attr_getstack(&attributes, &low, &size);
            pthread_attr_destroy(&attributes);
        }
        auto top = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        // An unlimited stack is read as the usual 8 MB.
        std::size_t usable = std::min<std::size_t>(size ? size : std::size_t{8} << 20, std::size_t{64} << 20);
        auto bottom = std::max(reinterpret_cast<std::uintptr_t>(low), top - usable);
        // A thread of a small stack, such as a phone's drawing thread, keeps a quarter of it.
        return bottom + std::min(kScriptStackReserve, (top - bottom) / 4);
    }();
    return floor;
}

}  // namespace

ScriptLimits* ScriptLimits::limitsOf(lua_State* state) {
    void* limits = nullptr;
    return lua_getallocf(state, &limits) == allocate ? static_cast<ScriptLimits*>(limits) : nullptr;
}

ScriptLimits::ScriptLimits(lua_State* state) : m_state(state) {
    stackFloor();
    m_inner = lua_getallocf(state, &m_innerData);
    lua_setallocf(state, allocate, this);
    lua_sethook(state, onInstructions, LUA_MASKCOUNT, kCheckInterval);
    lua_gc(state, LUA_GCSTOP, 0);
    lua_newtable(state);
    lua_setfield(state, LUA_REGISTRYINDEX, kFinalizersKey);
    m_collectAt = m_used + kLeastGrowth;
}

// The state has been closed by then, through the allocator.
ScriptLimits::~ScriptLimits() = default;

void ScriptLimits::enterCall() {
    if (m_depth++ == 0) {
        m_overBudget = false;
        m_deadline = std::chrono::steady_clock::now() + kScriptCallBudget;
    }
}

bool ScriptLimits::leaveCall() {
    if (--m_depth > 0) return false;
    const bool over = std::exchange(m_overBudget, false);
    if (over) lua_sethook(m_state, onInstructions, LUA_MASKCOUNT, kCheckInterval);
    collectIfDue(true);
    return over;
}

void ScriptLimits::collect(lua_State* state) {
    if (ScriptLimits* self = limitsOf(state)) return self->collectNow(true);
    lua_gc(state, LUA_GCCOLLECT, 0);
}

void ScriptLimits::collectIfDue(bool finish) {
    if (m_short || m_used >= m_collectAt) return collectNow(finish);
    if (finish) destroyCollected();
}

void ScriptLimits::collectNow(bool finish) {
    {
        // Nothing that the collector allocates may fail: it may run outside a protected call.
        Unfailing unfailing;
        setFinalizers(true);
        lua_gc(m_state, LUA_GCCOLLECT, 0);
        setFinalizers(false);
        // A full collection sets the collector going again.
        lua_gc(m_state, LUA_GCSTOP, 0);
    }
    m_short = false;
    m_collectAt = std::max(2 * m_used, m_used + kLeastGrowth);
    if (finish) destroyCollected();
}

void ScriptLimits::setFinalizers(bool on) {
    lua_checkstack(m_state, 4);
    lua_getfield(m_state, LUA_REGISTRYINDEX, kFinalizersKey);
    for (lua_pushnil(m_state); lua_next(m_state, -2);) {
        lua_pushstring(m_state, "__gc");
        if (on) {
            lua_insert(m_state, -2);
        } else {
            lua_remove(m_state, -2);
            lua_pushnil(m_state);
        }
        // A script's own value there, by rawset, is replaced too.
        lua_rawset(m_state, -3);
    }
    lua_pop(m_state, 1);
}

void ScriptLimits::addFinalizer(lua_State* state) {
    lua_getfield(state, LUA_REGISTRYINDEX, kFinalizersKey);
    lua_pushvalue(state, -3);
    lua_pushvalue(state, -3);
    lua_rawset(state, -3);
    lua_pop(state, 2);
    // Outside a collection the table holds none.
    lua_pushstring(state, "__gc");
    lua_pushnil(state);
    lua_rawset(state, -3);
}

void ScriptLimits::destroyAfterwards(lua_State* state, lua_CFunction collector, void* address) {
    ScriptLimits* self = limitsOf(state);
    if (!collector) return std::free(address);
    if (self && !self->m_closing) {
        self->m_collected.emplace_back(collector, address);
        return;
    }
    destroy(state, collector, address);
}

// A collector takes a value of what it destroys; what it raises is logged.
void ScriptLimits::destroy(lua_State* state, lua_CFunction collector, void* address) {
    {
        Unfailing unfailing;
        lua_checkstack(state, 2);
        lua_pushcfunction(state, collector);
        *static_cast<void**>(lua_newuserdata(state, sizeof(void*))) = address;
    }
    if (lua_pcall(state, 1, 0, 0) != 0) {
        logError("Script error in a collector: {}", lua_isstring(state, -1) ? lua_tostring(state, -1) : "?");
        lua_pop(state, 1);
    }
}

// Each destruction is on its own: what it calls into scripts is bounded as any call, and what one raises does not
// keep the rest from theirs.
void ScriptLimits::destroyCollected() {
    if (m_destroying) return;
    m_destroying = true;
    while (!m_collected.empty()) {
        auto [collector, address] = m_collected.back();
        m_collected.pop_back();
        destroy(m_state, collector, address);
    }
    m_destroying = false;
}

void ScriptLimits::close() {
    destroyCollected();
    m_closing = true;
    setFinalizers(true);
}

bool ScriptLimits::isStackShort() {
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < stackFloor();
}

void ScriptLimits::checkStack(lua_State* state) {
    if (isStackShort()) luaL_error(state, "stack overflow (calls through native functions)");
    // Native functions that call each other back run no instruction for the hook to see.
    ScriptLimits* self = limitsOf(state);
    if (self && self->m_depth > 0 && (self->m_overBudget || std::chrono::steady_clock::now() >= self->m_deadline)) {
        onInstructions(state, nullptr);
    }
}

ScriptLimits::Unfailing::Unfailing() { ++unfailing; }

ScriptLimits::Unfailing::~Unfailing() { --unfailing; }

void* ScriptLimits::allocate(void* data, void* block, std::size_t oldSize, std::size_t newSize) {
    auto* self = static_cast<ScriptLimits*>(data);
    if (block == nullptr) oldSize = 0;
    if (newSize > oldSize && self->m_depth > 0 && unfailing == 0 &&
        self->m_used + (newSize - oldSize) > kScriptHeapLimit) {
        self->m_short = true;
        return nullptr;
    }
    void* result = self->m_inner(self->m_innerData, block, oldSize, newSize);
    if (result || newSize == 0) {
        self->m_used = self->m_used + newSize - oldSize;
        self->m_peak = std::max(self->m_peak, self->m_used);
    }
    return result;
}

void ScriptLimits::onInstructions(lua_State* state, lua_Debug*) {
    if (isStackShort()) luaL_error(state, "stack overflow (calls through native functions)");
    ScriptLimits* self = limitsOf(state);
    if (!self) return;
    // Also after a refused allocation: a script that catches "not enough memory" itself would otherwise meet it at
    // each allocation from then on.
    self->collectIfDue(false);
    if (self->m_depth == 0) return;
    if (!self->m_overBudget && std::chrono::steady_clock::now() < self->m_deadline) return;
    if (!self->m_overBudget) {
        self->m_overBudget = true;
        // From now on at every instruction, so that the script's own handlers end too.
        lua_sethook(state, onInstructions, LUA_MASKCOUNT, 1);
    }
    luaL_error(state, "the call ran past the scripts' budget of %d ms", static_cast<int>(kScriptCallBudget.count()));
}

bool isHostEntry(const char* key) {
    return key[0] == '.' || std::strcmp(key, "__gc") == 0 || std::strcmp(key, "__mode") == 0 ||
           std::strcmp(key, "__metatable") == 0 || std::strcmp(key, "tolua_ubox") == 0;
}

void interpretOnly(lua_State* state) {
    if (lua_isfunction(state, -1)) luaJIT_setmode(state, -1, LUAJIT_MODE_ALLFUNC | LUAJIT_MODE_OFF);
}

}  // namespace engine
