/*
 * Checks the api lists against a live script state. The one test starts the script engine through
 * the game manager, opens the Probe module, and runs a small Lua chunk for each listed name to see
 * that it exists as the kind the list gives. Functions of generated modules are also counted: the
 * glue's C++ text is scanned for registrations, and the `.parts` files say which lists a module
 * answers for. Mismatches are gathered and reported together at the end.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app/GameManager.h"
#include "engine/script/Lua.h"
#include "tests/core/Scripts.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

int luaopen_Probe(lua_State* state);

namespace {

namespace fs = std::filesystem;

// "Class.name" to the number of its registrations in one generated module.
using Counts = std::map<std::string, int>;

// Follows the nesting of the glue's text: a class call names the scope that the next module call
// opens, and a function is counted under the scopes open at that point. A file that can't be
// opened gives empty counts, so its listed functions come out as 0 overloads.
Counts countRegistrations(const fs::path& glue) {
    static const std::regex cclass(R"x(^\s*tolua_cclass\(tolua_S,"([^"]+)")x"), begin(R"x(^\s*tolua_beginmodule\()x"),
        end(R"x(^\s*tolua_endmodule\()x"), function(R"x(^\s*tolua_function\(tolua_S,"([^"]+)")x");
    std::ifstream file(glue);
    Counts counts;
    std::vector<std::string> scopes;
    std::string line, opened;
    std::smatch match;
    while (std::getline(file, line)) {
        auto scope = [&] { return scopes.empty() ? std::string() : scopes.back(); };
        if (std::regex_search(line, match, cclass)) {
            opened = match[1];
        } else if (std::regex_search(line, begin)) {
            // After a class call for `A`, the module call pushes `A`, and a function `b` counts as
            // `A.b`; a class `C` opened inside it gives `A.C`. An outermost module call with no
            // class before it pushes an empty scope, which keeps pushes and pops matched and
            // leaves its functions with bare names.
            scopes.push_back(scope().empty() ? opened : scope() + "." + opened);
            opened.clear();
        } else if (std::regex_search(line, end)) {
            if (!scopes.empty()) scopes.pop_back();
        } else if (std::regex_search(line, match, function)) {
            ++counts[(scope().empty() ? "" : scope() + ".") + match[1].str()];
        }
    }
    return counts;
}

// The registrations that an api list is counted against: those of the generated module that its package, or one of
// its part files, makes. Hand-written modules have none.
std::map<std::string, Counts> countsByList() {
    std::map<std::string, Counts> lists;
    for (const auto& entry : fs::directory_iterator(TARV_GLUE)) {
        if (entry.path().extension() != ".parts") continue;
        // `X.parts` sits beside `X.cpp` and holds one list stem to a line, so these lists share
        // the counts of the whole module.
        Counts counts = countRegistrations(fs::path(entry.path()).replace_extension(".cpp"));
        std::ifstream file(entry.path());
        for (std::string stem; std::getline(file, stem);) lists[stem] = counts;
    }
    return lists;
}

// Checks one line of an api list in the running state; gives what is wrong, or nothing.
constexpr const char* kCheck = R"(
local kind, name, detail = ...
local function find(path)
    local value = _G
    for part in path:gmatch('[^.]+') do
        if type(value) ~= 'table' then return nil end
        value = rawget(value, part)
    end
    return value
end
local parent, last = name:match('^(.*)%.([^.]+)$')
if kind == 'class' then
    local class = find(name)
    if type(class) ~= 'table' then return 'no class' end
    -- A base that is a type name only has no global table, only the library's.
    local base = detail == '-' and debug.getregistry().tolua_commonclass or find(detail or '')
    if type(base) ~= 'table' then base = debug.getregistry()[detail or ''] end
    if base == nil or getmetatable(class) ~= base then return 'not based on ' .. tostring(detail) end
elseif kind == 'function' then
    if type(find(name)) ~= 'function' then return 'no function' end
elseif kind == 'variable' then
    local owner = parent and find(parent) or getmetatable(_G)
    local getters = type(owner) == 'table' and rawget(owner, '.get')
    if type(getters) ~= 'table' or rawget(getters, last or name) == nil then return 'no variable' end
elseif kind == 'constant' then
    if find(name) ~= tonumber(detail) then return 'is ' .. tostring(find(name)) .. ', not ' .. tostring(detail) end
else
    return 'unknown kind'
end
)";

std::string check(lua_State* state, const std::string& kind, const std::string& name, const std::string& detail) {
    luaL_loadstring(state, kCheck);
    for (const std::string* text : {&kind, &name, &detail}) lua_pushstring(state, text->c_str());
    // The nil takes the empty string's place, so the chunk still gets three arguments.
    if (detail.empty()) lua_pushnil(state), lua_replace(state, -2);
    // Success leaves one result, nil when all is well, and failure leaves one error value, so the
    // single pop below fits both. The prefix keeps a failed run from looking like a pass.
    std::string problem = lua_pcall(state, 3, 1, 0) ? "check failed: " : "";
    if (lua_isstring(state, -1)) problem += lua_tostring(state, -1);
    lua_pop(state, 1);
    return problem;
}

TEST(Registrations, EveryListedNameExistsInAStateOpenedAsTheGameDoes) {
    // The script must be in place before the engine starts; `started` being true afterwards shows
    // that it was run.
    test::provideFile("init.lua" + std::string(kEncryptedExtension), EncodeAES(build::kScriptKey, "started = true"));
    GameManager::sharedGameManager()->initScriptEngine();
    lua_State* state = test::scriptState();
    ASSERT_EQ(test::evaluate("started"), "true");
    luaopen_Probe(state);
    std::map<std::string, Counts> counted = countsByList();

    std::vector<std::string> problems;
    int lines = 0;
    for (const auto& entry : fs::directory_iterator(TARV_API_LISTS)) {
        std::ifstream file(entry.path());
        auto counts = counted.find(entry.path().stem().string());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            line = line.substr(0, line.find('#'));
            std::istringstream words(line);
            std::string kind, name, detail;
            // Blank lines, comments and lines with no name are skipped, yet the loop header still
            // counts them, so reported numbers match the file.
            if (!(words >> kind >> name)) continue;
            words >> detail;
            ++lines;
            std::string problem = check(state, kind, name, detail);
            if (problem.empty() && kind == "function" && counts != counted.end()) {
                // `function A.b 3` asks for three registrations of `A.b`, and without the number
                // for one. Functions in a list that no `.parts` file names are looked up but not
                // counted.
                int expected = detail.empty() ? 1 : std::stoi(detail);
                auto found = counts->second.find(name);
                int registered = found == counts->second.end() ? 0 : found->second;
                if (registered != expected) problem = fmt::format("{} overloads, not {}", registered, expected);
            }
            if (!problem.empty()) {
                problems.push_back(
                    fmt::format("{}:{}: {} {}: {}", entry.path().filename().string(), number, kind, name, problem));
            }
        }
    }
    // Without this, an empty folder of lists would pass.
    EXPECT_GT(lines, 0);
    EXPECT_THAT(problems, testing::IsEmpty());
}

}  // namespace
