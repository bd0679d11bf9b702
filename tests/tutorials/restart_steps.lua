-- sizes: 720x1280 768x1024
-- A player who closes the game in the middle of a step of the first days comes back to it from its first page, on the
-- screen where the game opens; its words speak of what lies under its hand, and a step whose stage he has already won
-- is over. Each case is the player's record as the server keeps it when the game was closed.

local tutorial = require("tutorial")

local adventure = { "menu1" }
local campaign = { "And now the Campaign.", "nav3" }
local cases = {
    { account = "Alder", lastStep = 500, pages = { { "That was the night the beacons went out, long ago. Now a new "
        .. "Warden stands in the Vale. What shall the Vale call you?" } } },
    { account = "Birch", lastStep = 1000, pages = { { "Three heroes still keep watch. Tap each to hear them; the one in "
        .. "the middle answers your call first." } } },
    { account = "Cedar", lastStep = 1010, pages = {
        { "Welcome, Cedar! The first beacon lies along the campaign road. Tap Adventure.", adventure[1] }, campaign,
        { "The Cold Hearth is the first stage. Tap Explore to see it.", { "onExplore", near = "1. The Cold Hearth" } },
    } },
    -- The first stage won, its drop and level up shown, and the game closed before the step's last page.
    { account = "Dogwood", lastStep = 1010, mid = 101, over = 1011, shot = "lineup-after-first-stage", pages = {
        { "Tap your leader to open the pages of your party.", "viewCallback" } } },
    { account = "Elm", lastStep = 1011, mid = 101, pages = {
        { "Tap your leader to open the pages of your party.", "viewCallback" } } },
    { account = "Fir", lastStep = 1030, mid = 101, pages = {
        { "Good gear makes a good hero. Tap Party to see what each one wears.", "nav2" } } },
    -- The weapon handed over, and the game closed on the step's last page: the next step begins on the home screen.
    { account = "Gorse", lastStep = 1000, armed = true, over = 1050, pages = {
        { "One beacon lit, and more to go. The next stage waits up the campaign road. Tap Adventure.", adventure[1] } } },
    { account = "Hazel", lastStep = 1050, mid = 101, pages = {
        { "One beacon lit, and more to go. The next stage waits up the campaign road. Tap Adventure.", adventure[1] },
        campaign, { "Tap Explore beside Cutpurse Lane.", { "onExplore", near = "2. Cutpurse Lane" } },
    } },
    -- The second stage won, and the game closed on its settlement: the first days' steps are over.
    { account = "Ivy", lastStep = 1050, mid = 102, over = 1060, pages = {} },
}

-- The first hero, and the militia's weapon in his hands, as the steps give them; the steps in between as done.
local function arm()
    request("Rookie", "finish", { id = 1010, wid = 302 })
    local state = server.control("player")
    local place, weapon
    for _, position in pairs(state.positions) do
        if position.wid == 302 then place = position.id end
    end
    for key, piece in pairs(state.equips) do
        if piece.eid == 10102 then weapon = tonumber(key) end
    end
    equal(request("Formation", "equip", { fid = place, eid = weapon }).code, "0000")
    server.control("player", { rookie = { lastStep = 1030 }, user = { mid = 101 } })
end

local function saying()
    return shows("m_pContent") and text("m_pContent") or "nothing"
end

for _, case in ipairs(cases) do
    server.control("player", { account = case.account, rookie = { lastStep = case.lastStep },
        user = { mid = case.mid or 0 } })
    if case ~= cases[1] then post("logout Succeed") end
    login(case.account)
    if case.armed then
        arm()
        post("logout Succeed")
        login(case.account)
    end
    -- A step that is over is reported so at once, and shows nothing of itself.
    if case.over then
        if not pcall(waitUntil, function() return server.control("player").rookie.lastStep == case.over end) then
            error(("%s, back after doing its work: step %d goes on, and the guide says %q"):format(case.account,
                case.over, saying()))
        end
    end
    for _, page in ipairs(case.pages) do
        local says, pointed = page[1], page[2]
        if not pcall(waitUntil, function() return saying() == says end) then
            error(("%s, back after step %d: the guide says %q, not %q"):format(case.account, case.lastStep, saying(),
                says))
        end
        if case.shot and page == case.pages[1] then shot(case.shot) end
        -- The hand lies on the button that the words name.
        if pointed then tutorial.press(pointed) end
    end
    if #case.pages == 0 then
        wait(1)
        if shows("m_pContent") then
            error(("%s: the first days' steps are over, but the guide says %q"):format(case.account, saying()))
        end
        equal(screen(), "HomeView")
    end
end
