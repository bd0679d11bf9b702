#pragma once

#include <chrono>
#include <cstddef>
#include <utility>
#include <vector>

struct lua_State;
struct lua_Debug;
typedef int (*lua_CFunction)(lua_State*);

namespace engine {

// How long a call from the game into scripts may run, the calls that it makes into scripts included. Past it, every
// further instruction of a script raises an error until that call has returned, so that no `pcall` can run on.
constexpr std::chrono::milliseconds kScriptCallBudget{2000};
// The most that the scripts' heap may hold. The content's own script screens, each opened twenty times, peak at 2 MB.
constexpr std::size_t kScriptHeapLimit = std::size_t{256} << 20;
// The native stack left when a script's calls through native code are refused with "stack overflow", or a quarter
// of a smaller stack.
constexpr std::size_t kScriptStackReserve = std::size_t{1} << 20;

// Keeps a state's scripts within the two budgets and the native stack, and runs its collector. Main thread only.
//
// Content's chunks are never compiled (see `interpretOnly`), so the hook that checks the budgets runs every few
// instructions of theirs. An allocation past the heap's limit fails as "not enough memory".
//
// The collector never runs by itself: the host collects the whole heap when it has doubled, at the hook or as a call
// into scripts returns, and when a script asks. Only then do the bound classes' tables hold their finalizers, so no
// script can put its own in their place; and a finalizer only notes what it frees, which is destroyed once the
// collection is over, where whatever that calls into scripts is bounded like any call and its errors are logged.
class ScriptLimits {
public:
    explicit ScriptLimits(lua_State* state);
    ~ScriptLimits();

    // Around every call from the game into scripts.
    void enterCall();
    // Whether that call ran past the budget. After one that ran short of heap, collects at once: the collector waits
    // for the heap to grow past what it held, which it no longer may.
    bool leaveCall();
    // Inside a call that ran past the budget.
    bool isOverBudget() const { return m_overBudget; }

    std::size_t used() const { return m_used; }
    std::size_t peak() const { return m_peak; }

    // Raises "stack overflow" when less than the reserve of native stack is left, and the budget's error past it: for
    // native functions that call scripts.
    static void checkStack(lua_State* state);
    static bool isStackShort();

    // Collects the whole heap, then destroys what the collected values held. Every collection goes through here.
    static void collect(lua_State* state);
    // The class table at -2 is finalized by the function at -1 (popped) while the host collects.
    static void addFinalizer(lua_State* state);
    // From a finalizer: the value that it finalizes held `address`, which `collector` destroys once the collection is
    // over, given a value of it; with no collector the address is freed.
    static void destroyAfterwards(lua_State* state, lua_CFunction collector, void* address);
    // Before the state is closed: the values that closing collects are destroyed at once.
    void close();

    // While one lives no allocation fails: for native code that must not meet a Lua error, such as a destructor.
    struct Unfailing {
        Unfailing();
        ~Unfailing();
        Unfailing(const Unfailing&) = delete;
        Unfailing& operator=(const Unfailing&) = delete;
    };

private:
    static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
    static void onInstructions(lua_State* state, lua_Debug* debug);
    // Collects when the heap has doubled or an allocation was refused; `finish` destroys what was collected, which
    // the hook may not do, since nothing that it calls is bounded in time.
    void collectIfDue(bool finish);
    void collectNow(bool finish);
    void setFinalizers(bool on);
    void destroyCollected();
    static void destroy(lua_State* state, lua_CFunction collector, void* address);
    static ScriptLimits* limitsOf(lua_State* state);

    lua_State* m_state;
    void* m_innerData = nullptr;
    void* (*m_inner)(void*, void*, std::size_t, std::size_t) = nullptr;
    std::size_t m_used = 0;
    std::size_t m_peak = 0;
    int m_depth = 0;
    bool m_overBudget = false;
    bool m_short = false;  // an allocation was refused since the last full collection
    bool m_closing = false;
    bool m_destroying = false;
    std::size_t m_collectAt = 0;
    std::vector<std::pair<lua_CFunction, void*>> m_collected;
    std::chrono::steady_clock::time_point m_deadline;
};

// The entries of a bound class's table that are the host's alone, which no script may set: its finalizer, its
// collector and the library's own tables (`.get`, `.set`, ...), and what would make it weak or hide it.
bool isHostEntry(const char* key);

// Marks the function at the top, and every function that it defines, as never to be compiled: compiled code calls no
// hook. For every chunk that content gives.
void interpretOnly(lua_State* state);

}  // namespace engine
