-- A new player by taps alone: the first battle, a name (the one typed to come in, too long, refused, then a random
-- one), the first hero, the guided stage with its settlement, the line-up on the chosen hero's page, the equipment and the second stage; every
-- page points at the button that it asks for, each step is reported once, and a restart inside the line-up, equipment
-- or second stage's step resumes it on the screen where it lands.

local battle = require("battle")
local tutorial = require("tutorial")

-- The page of the step on show once it says that.
local function page(says)
    waitUntil(function() return shows("m_pContent") and text("m_pContent") == says end)
end
local function restart()
    post("logout Succeed")
    login("Fern")
end

login("Fern")
waitUntil(function() return shows("Battle") end, 20)
waitFor("m_pNextDialogButton", 60)
equal(text("m_pNameLeft") .. " / " .. text("m_pNameRight"), "The Wardens / The Hollow King")
shot("first-battle")
battle.checkFighters(true)
waitUntil(function()
    battle.checkFighters()
    if shows("m_pNextDialogButton") then tutorial.tapField() end
    return not shows("Battle")
end, 120)
waitFor("m_pSubmitButton")
-- The name box starts with the name typed to come in, and no other is asked for until the player asks.
equal(text("EditBox"), "Fern")
assert(not lastRequest("User_randName"), "a random name was asked for")
shot("naming")
tutorial.checkGuideClear()
tap("EditBox")
enter("Bryn Ashfield")
equal(text("EditBox"), "Bryn Ash")
waitFor{containing = "at most eight characters, so yours was cut"}
tap("EditBox")
enter("Admin")
tap("m_pSubmitButton")
waitFor{containing = "not allowed"}
assert(shows("m_pSubmitButton"), "a refused name keeps the step")
tap("randNameCallBack")
tap("m_pSubmitButton")
waitFor("selectCallBack")
assert(not shows{containing = "not allowed"}, "the refused name's tip went with its step")
-- Each hero on show names himself; the button names the one whom it calls, who is the middle one whoever is on show.
equal(text("m_pName") .. " / " .. text("m_pCallName"), "Seris Moonveil / Call Seris Moonveil")
tap{"m_pSelectStatus", index = 3}
shot("choice")
-- The guide's words show whole above the cards.
tutorial.checkGuideClear()
equal(text("m_pName") .. ", " .. text("m_pDisposition"), "Thorne Oakheart, Watchful")
equal(text("m_pCallName"), "Call Seris Moonveil")
tap("selectCallBack")
waitFor("buttonCallBack")
tutorial.firstStage(shot)
-- Old Garrick, who holds a spear, opens the stage's talk.
equal(tutorial.said[1], "Slimes, this close to the village! Stay behind my spear, Wren.")
tutorial.checkGuideStays()
tutorial.press("m_pQuit")
tutorial.press{"m_pButton", within = "AwardItemView"}
tutorial.press("onConfirmBut", nil, tutorial.OVER_LEVEL_UP)
-- The stage's step ends on the home screen, where the line-up step begins.
waitFor("buttonCallBack")
equal(text("m_pContent"), "The road can wait a moment. Your party gathers at the camp. Tap Home.")
tutorial.press{"menuCallBack", within = "Navigation"}
waitUntil(function() return screen() == "HomeView" end)

-- The server has the name and the hero, who joined the line-up.
local state = server.control("player")
assert(state.user.name ~= "Fern" and state.user.name ~= "Admin", "the random name was taken")
local joined = false
for _, position in pairs(state.positions) do joined = joined or position.wid == 302 end
assert(joined, "the middle hero joined the line-up")

-- The line-up step, on the page of the chosen hero, who deals the damage. A restart on the line-up screen resumes it
-- on the home screen, from its first page.
local lineUpFirst = "Tap your leader to open the pages of your party."
page(lineUpFirst)
tutorial.press("viewCallback")
waitUntil(function() return screen() == "Formation" end)
page("The hero who answered your call stands third in the line. Tap the head.")
restart()
page(lineUpFirst)
equal(screen(), "HomeView")
shot("lineup-resumed")
tutorial.press("viewCallback")
waitUntil(function() return screen() == "Formation" end)
tutorial.press({"m_pWarrior", index = 3}, nil, tutorial.BESIDE_THIRD_HEAD)
waitFor("areaCallBack")
shot("lineup-hero")
tutorial.area()

-- The equipment step. On the party's tab, which is on show, it points at the hero at once; a restart in its middle
-- brings the player back to it on the line-up's tab, from which it points at the party's first.
page("Good gear makes a good hero. Tap the hero who answered your call to see what they wear.")
equal(navigation(), NAV.Formation)
restart()
page("Good gear makes a good hero. Tap Party to see what each one wears.")
equal(screen(), "Formation")
tutorial.press("nav2")
tutorial.press({"m_pWarrior", index = 3}, nil, tutorial.BESIDE_THIRD_HEAD)
-- An empty box points at the bag only where the bag holds something to wear: the militia's weapon.
assert(shows{"m_pDianjiTip", within = "m_pEquipBox1"}, "the weapon's box points at the spare weapon")
assert(not shows{"m_pDianjiTip", within = "m_pEquipBox2"}, "the armour's box has nothing to point at")
tutorial.press{"m_pTouchEvent", within = "m_pEquipBox1"}
waitFor("EquipSelectView")
wait(1) -- the picker comes in
-- The militia's weapon suits the hero: a bow for the archer.
tutorial.press{"m_pSelectButton", near = "Militia Bow"}
shot("equip-pick")
tutorial.press("m_pConfirmButton")
waitUntil(function() return not shows("EquipSelectView") end)
local worn = lastRequest("Formation_equip")
local bow = worn and server.control("player").equips[worn.eid]
assert(bow and bow.eid == 10102, "the bow was worn")
waitFor{"Militia Bow", within = "EquipBox"}
tutorial.press{"menuCallBack", within = "Navigation"}
waitUntil(function() return screen() == "HomeView" end)

-- The second stage's step starts on the home screen, where the equipment step ended, and leads to the campaign, where
-- its hand lies on the second stage's Explore.
local campaignFirst = "One beacon lit, and more to go. The next stage waits up the campaign road. Tap Adventure."
local function toSecondStage(shotName)
    page(campaignFirst)
    equal(screen(), "HomeView")
    tutorial.press("menu1")
    tutorial.press("nav3")
    waitUntil(function() return screen() == "Pve" end)
    page("Tap Explore beside Cutpurse Lane.")
    if shotName then shot(shotName) end
    tutorial.press{"onExplore", near = "2. Cutpurse Lane"}
    page("Walk its road with Explore.")
end
toSecondStage()
-- A restart on the stage's road resumes the step on the home screen, where its first page points at Adventure.
restart()
page(campaignFirst)
shot("campaign-resumed")
toSecondStage("campaign-explore")
tutorial.press("onTouchExplore")
page("The goblins' toll gate is close, and their toll is everything you carry! Explore until they show themselves, "
    .. "and teach them some manners.")
tutorial.area()

-- The step steps aside while the player runs the stage, and comes back on its settlement to end the forced steps.
local pve = require("pve")
local won
for _ = 1, 8 do
    won = pve.explore(function()
        waitFor("finishCallBack")
        tutorial.checkGuideStays()
        tutorial.press("m_pQuit", "finishCallBack")
        return true
    end)
    if won ~= nil then break end
end
assert(won, "the second stage was won")
waitUntil(function() return not shows("StepSecondPve") end)
equal(server.control("player").rookie.lastStep, 1060)

local reported = {}
for _, request in ipairs(requests()) do
    if request.name == "Rookie_finish" then reported[#reported + 1] = request.args.id end
end
-- The naming step twice: the refused name and the taken one.
equal(table.concat(reported, " "), "500 1000 1000 1010 1011 1030 1050 1060")
