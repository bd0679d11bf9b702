-- The children of every screen, closed by every route. Each tour of the damaged-content trial plays whole on whole
-- content, in games of its own. Each child that it opens (and each that is about to show an award, or holds an amount
-- back from the header) is, while open, closed by the back key in one pass and left by a navigation to another screen
-- in the other; where the routes take turns, one pass closes the children by each in turn. A child that the back key
-- leaves open fails, unless its class keeps its own rule for the key. After each, nothing of the child, nor after the
-- navigation of its screen, is on show, no award that it was to show still waits, and the header holds nothing back.
-- The input that opened it is then given again, which opens it again where it can, and the tour plays on; when a step
-- fails after a child was closed, which may have taken what the step needed, the tour is played again from the start
-- in a new game, closing only the children not yet closed. A tour that fails with no child closed in that game stops
-- early, and fails the trial. The shard prints how many children each route closed, and which kept their own rule.
-- Then every navigation type is opened round after round (twenty in the trial): the game objects after the last round
-- are within 2% of those after the first.
local trial = {}

local SPARE_SHARE = 0.02
local INPUTS = { "tap", "hold", "drag", "enter", "back", "navigate" }
-- Real seconds that one game of a tour may take, however its steps wait.
local LONGEST_PLAY = 600

local failures = {}
-- The children that each route closed in the shard's games, and those that kept their own rule for the back key.
local tally = { back = 0, navigation = 0, kept = {} }

local function fail(message)
    failures[#failures + 1] = message
    print("children: " .. message)
end

-- The tours that the areas name, one file a line.
local function tourFiles()
    local files = {}
    local list = os.getenv("TARV_CHILDREN_TOURS")
    if list then
        for path in io.lines(list) do
            if path ~= "" then files[#files + 1] = path end
        end
    end
    return files
end

local function everyType()
    local types = {}
    for _, number in pairs(NAV) do types[#types + 1] = number end
    table.sort(types)
    return types
end

local function mine(list, shard, shards)
    local picked = {}
    for index, item in ipairs(list) do
        if (index - 1) % shards == shard then picked[#picked + 1] = item end
    end
    return picked
end

-- Every navigation type of the shard in turn, for the children that screens open on their way in.
local EVERY_SCREEN = [[
    login()
    for _, number in ipairs(TYPES) do
        navigate(number)
        wait(0.5)
        navigate(NAV.Home)
    end
]]

local function tourCode(tour)
    if tour == "every screen" then return EVERY_SCREEN end
    return assert(io.open(tour)):read("*a")
end

local function tourName(tour)
    return tour:match("([^/]+/[^/]+)%.lua$") or tour
end

-- The message of an error with the lines of the tour and its shared steps that led to it, innermost first.
local function withLines(message)
    local lines = { tostring(message) }
    for level = 2, 40 do
        local frame = debug.getinfo(level, "Sl")
        if not frame then break end
        local trial = frame.source:find("children%.lua$") or frame.source:find("play%.lua$")
        if frame.currentline > 0 and not trial then
            lines[#lines + 1] = ("  at %s:%d"):format(frame.source:gsub("^[@=]", ""), frame.currentline)
        end
    end
    return table.concat(lines, "\n")
end

-- What is on show, in a line.
local function onShow()
    local names = {}
    for _, child in ipairs(children()) do names[#names + 1] = child.name end
    return ("%s%s"):format(screen(), #names > 0 and (" under " .. table.concat(names, ", ")) or "")
end

-- Waits a little for the child to go: one that keeps its own rule for the key, as a spinning reel does, goes later
-- or not at all.
local function gone(id)
    for _ = 1, 30 do
        if not isShown(id) then return true end
        wait(0.1)
    end
    return false
end

local function settled(where, before)
    wait(1)
    local now = stats()
    if now.heldBack > before.heldBack then
        fail(("%s: the header still holds %d amounts back"):format(where, now.heldBack))
    end
    if now.awardsWaiting > before.awardsWaiting then
        fail(("%s: %d awards wait that no one shows"):format(where, now.awardsWaiting - before.awardsWaiting))
    end
end

-- Closes the top child of those open by the route, and checks what that leaves; a navigation then goes back to the
-- screen. A child that the back key leaves open fails, unless its class keeps its own rule for the key, and is
-- printed as kept. `input` holds the inputs as the tour's own are before the trial sees them.
local function closeBy(route, key, top, open, where, before, input)
    local screenName, type = screen(), navigation()
    if route == "back" then
        -- The trial's own test: with TARV_CHILDREN_NO_BACK_KEY set, the key reaches nothing, as though the child
        -- ignored it.
        if not os.getenv("TARV_CHILDREN_NO_BACK_KEY") then input.back() end
        -- A spinning reel, say, keeps its own rule.
        local stays = not gone(top.id)
        if stays and top.ownRule then
            print("children: kept " .. key)
        elseif stays then
            fail(where .. ": the back key left it open")
        end
    else
        input.navigate(screenName == "HomeView" and NAV.Inventory or NAV.Home)
        wait(0.5)
        for _, child in ipairs(open) do
            if child.screen and isShown(child.id) then fail(("%s: %s is left on show"):format(where, child.name)) end
        end
        if screen() == screenName then fail(where .. ": the screen is still on show") end
    end
    -- A child that is still open, as one whose own rule keeps it through the key or a game's popup that a
    -- navigation leaves, may still hold what it holds.
    if not isShown(top.id) then settled(where, before) end
    if route ~= "back" and type ~= 0 then pcall(input.navigate, type) end
end

-- One game of a tour, as the file that TARV_CHILDREN_PLAY names asks: its first line the tour, its second the routes
-- that take turns, and then the children already closed, which this game leaves open. It closes every other child
-- that the tour opens, printing each, and then whether the tour played whole or where it stopped.
function trial.play()
    local request = io.lines(os.getenv("TARV_CHILDREN_PLAY"))
    local tour, routes, closed = request(), {}, {}
    for route in request():gmatch("%S+") do routes[#routes + 1] = route end
    local count = 0
    for key in request do
        if key ~= "" then
            closed[key] = true
            count = count + 1
        end
    end
    TYPES = mine(everyType(), tonumber(os.getenv("TARV_CHILDREN_SHARD") or "0"),
        tonumber(os.getenv("TARV_CHILDREN_SHARDS") or "1"))

    local raw = {}
    for _, name in ipairs(INPUTS) do raw[name] = _G[name] end
    local before = stats()
    local function probe()
        local open = children()
        local now = stats()
        local top = open[#open]
        if not top then
            before = now
            return false
        end
        local key = screen() .. ">" .. top.name .. (now.awardsWaiting > before.awardsWaiting and " awarding" or "") ..
            (now.heldBack > before.heldBack and " holding" or "")
        if closed[key] then return false end
        closed[key] = true
        local route = routes[count % #routes + 1]
        count = count + 1
        print(("children: closed %s by %s"):format(key, route))
        closeBy(route, key, top, open, ("%s, %s by %s"):format(tourName(tour), key, route), before, raw)
        return true
    end
    for _, name in ipairs(INPUTS) do
        _G[name] = function(...)
            local results = { raw[name](...) }
            -- The same input again opens what was closed, where it can, so that the tour plays on.
            if probe() then
                pcall(raw[name], ...)
                before = stats()
            end
            return unpack(results)
        end
    end
    -- Nothing is painted, nor a battle's fighters and numbers checked: the shots and those are the scenarios' own checks,
    -- held there at every size that they play at.
    _G.shot = function() end
    _G.readable = function() return {} end
    require("battle").leaveChecksOut()

    local ok, problem = xpcall(assert(loadstring(tourCode(tour), "=" .. tourName(tour))), withLines)
    if ok then
        print("children: whole")
    else
        print(("children: stopped with %s on show: %s"):format(onShow(), (problem:gsub("\n", "\n  "))))
    end
end

-- The lines that a game of a tour printed for the trial, each with the indented lines that follow it.
local function messages(output)
    local list, current = {}, false
    for line in output:gmatch("[^\n]+") do
        local message = line:match("^children: (.*)$")
        if message then
            list[#list + 1], current = message, true
        elseif current and line:match("^  ") then
            list[#list] = list[#list] .. "\n" .. line
        else
            current = false
        end
    end
    return list
end

-- The program that plays this scenario, to play each game of a tour in a process of its own.
function trial.driver()
    local link = assert(io.popen("readlink /proc/$PPID/exe"))
    local path = link:read("*l")
    link:close()
    return path
end

-- Plays one game of the tour in a game of its own, which leaves those children open; gives what it printed.
local function playOnce(tour, routes, closed)
    local file = os.tmpname()
    local request = assert(io.open(file, "w"))
    request:write(tour, "\n", table.concat(routes, " "), "\n", table.concat(closed, "\n"), "\n")
    request:close()
    local game = assert(io.popen(("TARV_CHILDREN_PLAY='%s' timeout %d '%s' '%s' 2>&1; echo \"children: exit $?\"")
        :format(file, LONGEST_PLAY, trial.driver(), SOURCE_FOLDER .. "tests/robustness/children/play.lua")))
    local output = game:read("*a")
    game:close()
    os.remove(file)
    return output
end

-- Plays the tour until one game of it plays whole, each game closing the children that the ones before did not. A
-- game that stopped having closed none is a tour that stops early.
local function playWhole(tour, routes)
    local closed, last, start = {}, "none", os.time()
    -- Each game closes at least one child that the games before did not, or the tour stops early.
    for games = 1, 100 do
        local output, newly, ending = playOnce(tour, routes, closed), 0, nil
        for _, message in ipairs(messages(output)) do
            local key, route = message:match("^closed (.+) by (%S+)$")
            if key then
                closed[#closed + 1], newly, last = key, newly + 1, key
                tally[route] = tally[route] + 1
            elseif message:match("^kept ") then
                tally.kept[#tally.kept + 1] = message:match("^kept (.+)$")
            elseif message == "whole" or message:match("^stopped") then
                ending = message
            elseif message:match("^exit ") then
                if message ~= "exit 0" then
                    return fail(("%s by %s, after closing %s: the game failed (exit %s):\n%s"):format(tourName(tour),
                        table.concat(routes, " and "), last, message:match("%d+$"),
                        output:match("FAILED: .*$") or output:sub(-2000)))
                end
            else
                failures[#failures + 1] = message
                print("children: " .. message)
            end
        end
        if ending == "whole" then
            print(("children: %s by %s played whole, %d children closed in %d games, %d s: %s"):format(tourName(tour),
                table.concat(routes, " and "), #closed, games, os.time() - start, table.concat(closed, ", ")))
            return
        end
        if newly == 0 then
            local reason = (ending or "with no ending"):gsub("^stopped ", "")
            return fail(("%s by %s stops early %s\n  (%d children closed in the games before, the last %s)")
                :format(tourName(tour), table.concat(routes, " and "), reason, #closed, last))
        end
    end
    fail(tourName(tour) .. ": a hundred games did not play it whole")
end

-- Navigates to each of those types, round after round, and compares the objects held at home.
local function rounds(types, count)
    login()
    local first
    -- A round that is not counted fills the caches that the game keeps from then on.
    for round = 0, count do
        for _, number in ipairs(types) do
            pcall(navigate, number)
            wait(0.3)
        end
        navigate(NAV.Home)
        wait(0.5)
        clearCaches()
        local objects = stats().objects
        if round == 1 then first = objects end
        print(("children: round %d, %d game objects"):format(round, objects))
        if round == count and objects > first * (1 + SPARE_SHARE) then
            fail(("%d game objects after %d rounds of the types %s, %d after the first"):format(objects, count,
                table.concat(types, " "), first))
        end
    end
end

-- The shard's passes of the tours: each tour in a pass by each route, or in one pass where the routes take turns. The
-- passes, not the tours, are shared out, so that a long tour's two take two shards.
function trial.run(shard, shards, count, turns)
    local routes = turns and { { "back", "navigation" } } or { { "back" }, { "navigation" } }
    local passes = {}
    for _, tour in ipairs(tourFiles()) do
        for _, route in ipairs(routes) do passes[#passes + 1] = { tour, route } end
    end
    passes = mine(passes, shard, shards)
    if #passes == 0 then fail("the list of tours names none for this shard") end
    for _, route in ipairs(routes) do table.insert(passes, 1, { "every screen", route }) end
    for _, pass in ipairs(passes) do playWhole(pass[1], pass[2]) end
    print(("children: closed %d by the back key and %d by a navigation; %d kept their own rule for the key%s")
        :format(tally.back - #tally.kept, tally.navigation, #tally.kept,
            #tally.kept > 0 and (": " .. table.concat(tally.kept, ", ")) or ""))
    rounds(mine(everyType(), shard, shards), count)
    if #failures > 0 then error(#failures .. " faults:\n" .. table.concat(failures, "\n"), 0) end
end

return trial
