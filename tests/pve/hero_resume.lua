-- A lost hero trial deals no cards; cards left undrawn wait through a new login, and the draw cannot be left by the
-- back key before its free picks are spent.
local helpers = require("battle")

-- From the campaign screen to the trials of the first chapter.
local function openTrials()
    navigate(NAV.Pve)
    tap("onTouchArrow")
    tap("changePveTypeCallBack")
    tap{"onTouchArrow", index = 2}
end

login()
openTrials()

local outcome = server.control("battle", { monsters = helpers.strong })
server.next("Hero_battle", {
    body = { code = "0000", ts = 0, data = {
        heroSettle = { win = false, aComp = true },
        hero = { mapId = 1101, todayTimes = 1, score = 0, cards = {} },
        user = { pow = 100 },
    } },
    battle = outcome.record,
})
tap("onExplore")
waitFor("m_pQuit", 90)
assert(shows("m_pLose") and shows("m_pUnReach"), "a loss misses the condition")
tap("m_pQuit")
wait(1)
assert(not shows("PveHeroReward"), "a loss deals no cards")
equal(text("m_haveTimes"), "0")

-- The server never saw that run; after a new login the stage has its run again, and a real win deals cards.
post("logout Succeed")
login()
openTrials()
equal(text("m_haveTimes"), "1")
tap("onExplore")
waitFor("m_pQuit", 90)
tap("m_pQuit")
waitFor("PveHeroReward", 10)
wait(2)
tap("m_pReward4")
wait(1.5)
back()
assert(shows("PveHeroReward"), "the back key waits for the free picks")

post("logout Succeed")
login()
openTrials()
waitFor("PveHeroReward", 10)
wait(2)
equal(text("m_pCount"), "1")
tap("m_pReward0")
wait(1.5)
equal(lastRequest("Hero_draw").isPay, 0)
back()
assert(not shows("PveHeroReward"), "once the free picks are spent the back key takes the rewards")
