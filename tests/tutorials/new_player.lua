-- A new player by taps alone: the first battle, a name (refused, then a random one), the first hero, the guided stage
-- with its settlement; each step is reported once, and a restart resumes at the step that was next.
login("Fern")
waitUntil(function() return shows("Battle") end, 20)
waitUntil(function()
    if shows("m_pNextDialogButton") then tap("m_pNextDialogButton") end
    return not shows("Battle")
end, 120)
waitFor("m_pSubmitButton")
tap("EditBox")
enter("Admin")
tap("m_pSubmitButton")
waitFor{containing = "not allowed"}
assert(shows("m_pSubmitButton"), "a refused name keeps the step")
tap("randNameCallBack")
tap("m_pSubmitButton")
waitFor("selectCallBack")
tap{"m_pSelectStatus", index = 3}
shot("choice")
equal(text("m_pDisposition"), "Watchful")
tap("selectCallBack")
waitFor("buttonCallBack")
tap("buttonCallBack")
tap("buttonCallBack")
tap("buttonCallBack")
tap("buttonCallBack")
wait(5)
shot("explore")
tap("areaCallBack")
tap("onTouchExplore")
waitUntil(function()
    if shows("BattleStart") then tap(320, 480) end
    if shows("m_pNextDialogButton") then tap("m_pNextDialogButton") end
    return shows("Win") or shows("Lose")
end, 120)
tap(320, 480)
waitFor("finishCallBack")
shot("settlement")
tap("finishCallBack")
wait(2)

-- The server has the name and the hero, who joined the line-up.
local state = server.control("player")
assert(state.user.name ~= "Fern" and state.user.name ~= "Admin", "the random name was taken")
local joined = false
for _, position in pairs(state.positions) do joined = joined or position.wid == 302 end
assert(joined, "the middle hero joined the line-up")

-- A restart resumes at the next step, the second stage's.
waitFor("areaCallBack")
post("logout Succeed")
login("Fern")
waitFor("areaCallBack")
equal(text("m_pContent"), "One beacon lit, and more to go. The next stage waits up the road.")

local reported = {}
for _, request in ipairs(requests()) do
    if request.name == "Rookie_finish" then reported[#reported + 1] = request.args.id end
end
-- The naming step twice: the refused name and the taken one.
equal(table.concat(reported, " "), "500 1000 1000 1010 1011")
