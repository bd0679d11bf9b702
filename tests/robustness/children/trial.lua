-- The children trial fails, naming the tour, its step and what was on show, when a tour stops early; when its list
-- names no tour for the shard; and when the back key leaves open a child that keeps no rule of its own for it.
local function trial(tours, environment)
    local list = os.tmpname()
    local file = assert(io.open(list, "w"))
    file:write(table.concat(tours, "\n"), "\n")
    file:close()
    local game = assert(io.popen(("%s TARV_CHILDREN_TOURS='%s' TARV_CHILDREN_SHARD=0 TARV_CHILDREN_SHARDS=1000 "
        .. "TARV_CHILDREN_ROUNDS=1 '%s' '%stests/robustness/children/run.lua' 2>&1; echo \"exit $?\"")
        :format(environment or "", list, require("children").driver(), SOURCE_FOLDER)))
    local output = game:read("*a")
    game:close()
    os.remove(list)
    return output
end

local output = trial({ SOURCE_FOLDER .. "tests/robustness/children/stops_early.lua" })
assert(output:find("\nexit 1\n", 1, true), output)
-- The shard plays the first of the tour's passes, by the back key.
local stop = output:match("children/stops_early by back stops early (with [^\n]*\n[^\n]*)")
assert(stop, "the stop is named:\n" .. output)
assert(stop:find("with Guild", 1, true) and stop:find("no such button", 1, true), stop)
assert(stop:find("at children/stops_early:4", 1, true), stop)
-- The child that the tour opened on its way was closed before the stop.
assert(output:find("children closed in the games before, the last HomeView>Announce", 1, true), output)

output = trial({})
assert(output:find("\nexit 1\n", 1, true) and output:find("the list of tours names none for this shard", 1, true),
    output)

-- A back key that reaches no child, as a child that ignores it by mistake: the day's announcements stay open, and
-- their class keeps no rule of its own for the key.
output = trial({}, "TARV_CHILDREN_NO_BACK_KEY=1")
assert(output:find("\nexit 1\n", 1, true), output)
assert(output:find("every screen, HomeView>Announce by back: the back key left it open", 1, true), output)
