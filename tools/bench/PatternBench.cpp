/*
 * Times short Lua snippets on the library's own pattern functions and again on the engine's. The
 * lambda at the end registers a benchmark for each pairing of function set and snippet before
 * `main` runs. A run builds its own `Scripts`, compiles the snippet once and then calls it in each
 * iteration, so compiling stays out of the measured time.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/script/Lua.h"
#include "engine/script/PatternMatch.h"
#include "engine/script/ScriptLimits.h"
//
#include <luajit.h>

namespace {

// Ordinary uses of the pattern functions, each run 100 times in a loop of the script's own.
const char* const kUses[] = {
    "text:find('needle', 1, true)",
    "text:find('needle')",
    "('  some text here  '):match('^%s*(.-)%s*$')",
    "('name = value'):match('(%w+)%s*=%s*(%w+)')",
    "('weekly/weekly.lua'):match('([^/]+/[^/]+)%.lua$')",
    "for word in ('a,bb,ccc,d,ee,f,gg,h'):gmatch('[^,]+') do end",
    "('hello world from lua'):gsub('o', '0')",
    "('a b c d e f'):gsub('%w', string.upper)",
    "('$name has $count'):gsub('%$(%w+)', fields)",
    "lines:gsub('\\n', '\\n  ')",
};

// A state as the game's, interpreted as content's scripts are, with the library's own functions or ours.
struct Scripts {
    // `state` must stay declared before `limits`: members are initialised in that order, and
    // `limits` is built from the state.
    explicit Scripts(bool ours) : state(luaL_newstate()), limits(state) {
        luaL_openlibs(state);
        luaJIT_setmode(state, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
        if (ours) {
            lua_getglobal(state, "string");
            engine::openPatternFunctions(state);
            lua_pop(state, 1);
        }
        // The needle comes after 180 characters of hay, which a search from the front has to pass
        // first.
        luaL_dostring(state,
                      "text = string.rep('haystack ', 20) .. 'needle' fields = {name = 'Ann', count = 3} "
                      "lines = string.rep('a line of some length\\n', 100)");
    }
    ~Scripts() { lua_close(state); }

    lua_State* state;
    engine::ScriptLimits limits;
};

void Patterns(benchmark::State& state, bool ours, const char* use) {
    Scripts scripts(ours);
    if (luaL_loadstring(scripts.state, (std::string("for i = 1, 100 do ") + use + " end").c_str()) != 0) {
        state.SkipWithError(lua_tostring(scripts.state, -1));
        return;
    }
    for (auto _ : state) {
        scripts.limits.enterCall();
        // `lua_pcall` pops the function that it calls, so it gets a copy and the compiled chunk
        // stays for the next iteration.
        lua_pushvalue(scripts.state, -1);
        if (lua_pcall(scripts.state, 0, 0, 0) != 0) state.SkipWithError(lua_tostring(scripts.state, -1));
        scripts.limits.leaveCall();
    }
    // The script's loop makes 100 uses per iteration, so 1,000 iterations count as 100,000 items
    // and the rate is that of a single use.
    state.SetItemsProcessed(state.iterations() * 100);
}

const bool registered = [] {
    for (bool ours : {false, true}) {
        for (const char* use : kUses) {
            benchmark::RegisterBenchmark((std::string("Patterns/") + (ours ? "ours/" : "library/") + use).c_str(),
                                         Patterns, ours, use);
        }
    }
    return true;
}();

}  // namespace
