-- A new player by taps alone: the first battle, a name (refused, then a random one), the first hero, the guided stage
-- with its settlement, the line-up on the chosen hero's page and the equipment; each step is reported once, and a
-- restart resumes at the step that was next.
login("Fern")
waitUntil(function() return shows("Battle") end, 20)
waitFor("m_pNextDialogButton", 60)
shot("first-battle")
waitUntil(function()
    if shows("m_pNextDialogButton") then tap("m_pNextDialogButton") end
    return not shows("Battle")
end, 120)
waitFor("m_pSubmitButton")
waitUntil(function() return text("EditBox") ~= "" end)
shot("naming")
tap("EditBox")
enter("Admin")
tap("m_pSubmitButton")
waitFor{containing = "not allowed"}
assert(shows("m_pSubmitButton"), "a refused name keeps the step")
tap("randNameCallBack")
tap("m_pSubmitButton")
waitFor("selectCallBack")
assert(not shows{containing = "not allowed"}, "the refused name's tip went with its step")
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
waitFor("buttonCallBack")
shot("settlement")
tap("buttonCallBack")
waitFor{"OK", within = "AwardItemView"}
tap("buttonCallBack")
waitFor{"OK", within = "UserLevelup"}
tap("finishCallBack")
wait(2)

-- The server has the name and the hero, who joined the line-up.
local state = server.control("player")
assert(state.user.name ~= "Fern" and state.user.name ~= "Admin", "the random name was taken")
local joined = false
for _, position in pairs(state.positions) do joined = joined or position.wid == 302 end
assert(joined, "the middle hero joined the line-up")

-- The line-up step, on the page of the chosen hero, who deals the damage.
waitFor("buttonCallBack")
equal(text("m_pContent"), "The road can wait a moment. Your party gathers at the camp. Tap Home.")
tap("buttonCallBack")
tap("buttonCallBack")
waitUntil(function() return screen() == "Formation" end)
tap("buttonCallBack")
waitFor("areaCallBack")
shot("lineup-hero")
tap("areaCallBack")

-- The equipment step. A restart in its middle brings the player back to it on the line-up screen.
waitFor("buttonCallBack")
equal(text("m_pContent"), "Good gear makes a good hero. Tap Party to see what each one wears.")
post("logout Succeed")
login("Fern")
waitFor("buttonCallBack")
equal(screen(), "Formation")
equal(text("m_pContent"), "Good gear makes a good hero. Tap Party to see what each one wears.")
tap("buttonCallBack")
tap("buttonCallBack")
tap("buttonCallBack")
waitFor("EquipSelectView")
wait(1) -- the picker comes in
tap("buttonCallBack") -- on the tick box
shot("equip-pick")
tap("buttonCallBack")
waitUntil(function() return not shows("EquipSelectView") end)
local worn = lastRequest("Formation_equip")
assert(worn and worn.eid == 2, "the spear was worn")
waitFor{"Militia Spear", within = "EquipBox"}
tap("buttonCallBack")
waitUntil(function() return screen() == "HomeView" end)
tap("buttonCallBack")
tap("buttonCallBack")
waitUntil(function() return screen() == "Pve" end)

-- The second stage's step follows, on the campaign screen; its hand lies on the stage's Explore.
waitFor("areaCallBack")
equal(text("m_pContent"), "One beacon lit, and more to go. The next stage waits up the road.")
tap("areaCallBack")
waitFor("buttonCallBack")
local handX, handY = center("buttonCallBack")
local exploreX, exploreY = center{"onExplore", near = "2.Cutpurse Lane"}
assert(handX == exploreX and handY == exploreY, "the hand points at the second stage")

local reported = {}
for _, request in ipairs(requests()) do
    if request.name == "Rookie_finish" then reported[#reported + 1] = request.args.id end
end
-- The naming step twice: the refused name and the taken one.
equal(table.concat(reported, " "), "500 1000 1000 1010 1011 1030 1050")
