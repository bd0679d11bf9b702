-- The weekly events: the bounties and the mirage on one screen each, today's weather, a hunt with its award popup, a
-- bounty's and its reward's details inside the screen, the back key mid-way; hunts used elsewhere show on the next
-- visit, and again after a logout.
-- sizes: 720x1280 768x1024
local awards = require("awards")
local inside = require("inside")

local function openEvent(type, title)
    tap("menu3")
    tap("nav" .. type)
    waitFor{title, within = "m_pTitle"}
    equal(screen(), "Weekly")
end

login()
openEvent(40, "Bounties")
waitFor{"Hunts left today: 3"}
wait(0.5)
shot("weekly-bounties")
assert(text("m_pWeather"):find(":"), "today's weather shows")
for index = 1, 3 do
    local head, award, button = bounds("m_pBounty" .. index .. "Head"), bounds("m_pBounty" .. index .. "Award"), bounds("onHunt" .. index)
    assert(head.x + head.width <= award.x and award.x + award.width <= button.x, "the row's parts stand apart")
end

-- A hunt: its reward's popup, and one hunt fewer.
tap("onHunt1")
equal(lastRequest("Weekly_hunt").bounty, 1)
wait(0.5)
shot("weekly-award")
equal(awards.take(), 1)
waitFor("Hunts left today: 2")

-- The bounty's and the reward's details open inside the screen; the back key closes them before it leaves.
inside.close("onHead2", "WarriorInfoView", "Weekly", "weekly-bounty")
inside.leave("onAward3", "ItemInfoView")

-- The mirage shares the day's hunts: one used elsewhere shows there.
request("Weekly", "hunt", { type = 41, bounty = 4 })
awards.take()
openEvent(41, "Mirage")
waitFor("Hunts left today: 1")
shot("weekly-mirage")
back()
waitUntil(function() return screen() == "HomeView" end)

-- Once more after a logout; the last hunt of the day hides the buttons.
post("logout Succeed")
login()
openEvent(40, "Bounties")
waitFor("Hunts left today: 1")
tap("onHunt3")
equal(awards.take(), 1)
waitFor("Hunts left today: 0")
assert(not shows("onHunt1"), "no hunt is left")
