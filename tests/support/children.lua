-- The children of every screen, closed by every route. Each tour of the damaged-content trial plays on whole content;
-- each child that it opens (and each that is about to show an award, or holds an amount back from the header) is,
-- while open, closed by the back key in one pass and left by a navigation to another screen in the other. After each,
-- nothing of the child, nor after the navigation of its screen, is on show, no award that it was to show still waits,
-- and the header holds nothing back. Then every navigation type is opened round after round (twenty in the trial): the
-- game objects after the last round are within 2% of those after the first.
local trial = {}

local SPARE_SHARE = 0.02
local INPUTS = { "tap", "hold", "drag", "enter", "back", "navigate" }

local failures = {}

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

-- A scenario plays on past what the probes take from it: a step that fails is skipped, a check holds, a wait is
-- short and a shot is not painted.
local function tolerant(steps)
    local saved = {}
    for _, name in ipairs({ "tap", "hold", "drag", "enter", "back", "text", "bounds", "center", "enabled", "count",
        "shows", "navigate", "request", "equal", "waitFor", "waitUntil", "assert", "shot" }) do
        saved[name] = _G[name]
    end
    for _, name in ipairs({ "tap", "hold", "drag", "enter", "back", "text", "bounds", "center", "enabled", "count",
        "shows", "navigate", "request", "equal" }) do
        local step = saved[name]
        _G[name] = function(...)
            local results = { pcall(step, ...) }
            if results[1] then return unpack(results, 2) end
        end
    end
    _G.waitFor = function(target, seconds) pcall(saved.waitFor, target, math.min(seconds or 3, 3)) end
    _G.waitUntil = function(holds, seconds) pcall(saved.waitUntil, holds, math.min(seconds or 3, 3)) end
    _G.assert = function(value, ...) return value, ... end
    _G.shot = function() end
    for _, name in ipairs(INPUTS) do
        local input = _G[name]
        _G[name] = function(...)
            local results = { input(...) }
            steps.after()
            return unpack(results)
        end
    end
    return function()
        for name, step in pairs(saved) do _G[name] = step end
    end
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

-- Every navigation type of the shard in turn, for the children that screens open on their way in.
local EVERY_SCREEN = [[
    login()
    for _, number in ipairs(TYPES) do
        navigate(number)
        wait(0.5)
        navigate(NAV.Home)
    end
]]

-- Plays one tour, closing each new child by `route` ("back" or "navigation").
local function playTour(path, code, route)
    local probed, busy = {}, false
    local before = stats()
    local steps = {}
    function steps.after()
        if busy then return end
        local open = children()
        local now = stats()
        local top = open[#open]
        if not top then
            before = now
            return
        end
        local key = screen() .. ">" .. top.name .. (now.awardsWaiting > before.awardsWaiting and " awarding" or "") ..
            (now.heldBack > before.heldBack and " holding" or "")
        if probed[key] then return end
        probed[key] = true
        busy = true
        local where = ("%s, %s by %s"):format(path, key, route)
        local screenName, type = screen(), navigation()
        if route == "back" then
            back()
            gone(top.id)
        else
            local other = screenName == "HomeView" and NAV.Inventory or NAV.Home
            navigate(other)
            wait(0.5)
            for _, child in ipairs(open) do
                if child.screen and isShown(child.id) then fail(("%s: %s is left on show"):format(where, child.name)) end
            end
            if screen() == screenName then fail(where .. ": the screen is still on show") end
        end
        -- A child that is still open, as one whose own rule keeps it through the key or a game's popup that a
        -- navigation leaves, may still hold what it holds.
        if not isShown(top.id) then settled(where, before) end
        if route ~= "back" and type ~= 0 then pcall(navigate, type) end
        before = stats()
        busy = false
    end
    local restore = tolerant(steps)
    local chunk, problem = loadstring(code, "=" .. path)
    if not chunk then
        restore()
        return fail(path .. ": " .. problem)
    end
    local ok, stopped = pcall(chunk)
    restore()
    local count = 0
    for _ in pairs(probed) do count = count + 1 end
    print(("children: %s, %d children closed by %s"):format(path, count, route))
    if not ok then print(("children: %s stopped early: %s"):format(path, tostring(stopped))) end
    post("logout Succeed")
    wait(0.5)
end

-- Navigates to each of those types, round after round, and compares the objects held at home.
local function rounds(types, count)
    for _ = 1, 5 do
        if screen() == "HomeView" or pcall(login) then break end
        wait(1)
    end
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

function trial.run(shard, shards, count)
    TYPES = mine(everyType(), shard, shards)
    local tours = { { "every screen", EVERY_SCREEN } }
    for _, path in ipairs(mine(tourFiles(), shard, shards)) do
        tours[#tours + 1] = { path:match("([^/]+/[^/]+)%.lua$") or path, assert(io.open(path)):read("*a") }
    end
    for _, tour in ipairs(tours) do
        for _, route in ipairs({ "back", "navigation" }) do playTour(tour[1], tour[2], route) end
    end
    rounds(TYPES, count)
    if #failures > 0 then error(#failures .. " faults:\n" .. table.concat(failures, "\n"), 0) end
end

return trial
