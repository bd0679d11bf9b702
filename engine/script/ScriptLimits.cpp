#include "engine/script/ScriptLimits.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/script/Lua.h"
//
#include <luajit.h>

namespace engine {
namespace {

// Instructions between two looks at the clock and the stack: few enough that a script recursing through native code
// cannot use up the reserve in between.
constexpr int kCheckInterval = 100;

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

ScriptLimits* limitsOf(lua_State* state) {
    void* limits = nullptr;
    lua_getallocf(state, &limits);
    return static_cast<ScriptLimits*>(limits);
}

}  // namespace

ScriptLimits::ScriptLimits(lua_State* state) : m_state(state) {
    stackFloor();
    m_inner = lua_getallocf(state, &m_innerData);
    lua_setallocf(state, allocate, this);
    lua_sethook(state, onInstructions, LUA_MASKCOUNT, kCheckInterval);
    lua_gc(state, LUA_GCSTOP, 0);
}

// The state has been closed by then, through the allocator.
ScriptLimits::~ScriptLimits() = default;

void ScriptLimits::enterCall() {
    if (m_depth++ == 0) {
        lua_gc(m_state, LUA_GCRESTART, 0);
        m_overBudget = false;
        m_deadline = std::chrono::steady_clock::now() + kScriptCallBudget;
    }
}

void ScriptLimits::collectIfShort() {
    if (!std::exchange(m_short, false)) return;
    Unfailing unfailing;
    lua_gc(m_state, LUA_GCCOLLECT, 0);
}

bool ScriptLimits::leaveCall() {
    if (--m_depth > 0) return false;
    collectIfShort();
    lua_gc(m_state, LUA_GCSTOP, 0);
    const bool over = std::exchange(m_overBudget, false);
    if (over) lua_sethook(m_state, onInstructions, LUA_MASKCOUNT, kCheckInterval);
    return over;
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
    if (!self || self->m_depth == 0) return;
    // A script that catches "not enough memory" itself would otherwise meet it at each allocation from then on.
    self->collectIfShort();
    if (!self->m_overBudget && std::chrono::steady_clock::now() < self->m_deadline) return;
    if (!self->m_overBudget) {
        self->m_overBudget = true;
        // From now on at every instruction, so that the script's own handlers end too.
        lua_sethook(state, onInstructions, LUA_MASKCOUNT, 1);
    }
    luaL_error(state, "the call ran past the scripts' budget of %d ms", static_cast<int>(kScriptCallBudget.count()));
}

void interpretOnly(lua_State* state) {
    if (lua_isfunction(state, -1)) luaJIT_setmode(state, -1, LUAJIT_MODE_ALLFUNC | LUAJIT_MODE_OFF);
}

}  // namespace engine
