-- Soul hunting through its hero pages: a rival beaten who keeps his souls and the attack again that takes them, a
-- defeat and its attack again, a rival who has left (3603), a hero with no souls left to take (3604), and the hunt
-- times' refresh, which ends with the screen.
-- sizes: 720x1280 768x1024
local battle = require("battle")
local tabs = require("tabs")
local helpers = require("login")

local function times() return text("m_pRemainChTimes") end

login()
navigate(NAV.SoulHunter)
waitFor("SoulWayView")
tabs.tap(1)
waitFor("SoulHunterWarriorView")
equal(times(), "10/10")
assert(shows("DPageDot"), "the pages have their dots")
gear = require("gear")
assert(not gear.overlap({"m_pSnatchMenuItem", index = 1}, {"m_pName", within = { "SoulHunterWarriorView", index = 1 }}))
shot("hunt-pages")

-- The weak robot is beaten twice: first it only drops its guard, then it gives up the souls.
local souls = tonumber(text{"m_pSoulNum", index = 1})
tap{"m_pSnatchMenuItem", index = 1}
waitFor{"Grave Robber", within = "SoulHunterRivalCell"}
local wid = lastRequest("Hunt_targets").wid
shot("hunt-rivals")
tap{"m_pSnatchButton", near = "Grave Robber"}
equal(lastRequest("Hunt_attack").wid, wid)
equal(battle.playOut(), "Win")
waitFor("SoulHunterFail")
equal(times(), "9/10")
shot("hunt-fail")
tap{"m_pButton", within = "m_pAgainButton"}
equal(battle.playOut(), "Win")
waitFor("SoulHunterSuccess")
equal(times(), "8/10")
shot("hunt-success")
tap{"m_pButton", within = "SoulHunterSuccess"}
assert(not shows("SoulHunterSuccess"))
equal(text{"m_pSoulNum", index = 1}, tostring(souls + 2))

-- The strong robot wins, and again.
tap{"m_pSnatchMenuItem", index = 1}
waitFor{"Tomb Warden", within = "SoulHunterRivalCell"}
tap{"m_pSnatchButton", near = "Tomb Warden"}
equal(battle.playOut(), "Lose")
waitFor("SoulHunterDefeate")
shot("hunt-defeat")
tap{"m_pButton", within = "m_pAgainButton"}
equal(battle.playOut(), "Lose")
waitFor("SoulHunterDefeate")
equal(times(), "6/10")
tap{"m_pButton", within = "m_pBackButton"}
assert(not shows("SoulHunterDefeate"))

-- Rivals offered long ago have left: the list asks for others, and no hunt time is spent.
tap{"m_pSnatchMenuItem", index = 1}
waitFor{"Grave Robber", within = "SoulHunterRivalCell"}
local asked = helpers.sent("Hunt_targets")
server.advance(11 * 60)
tap{"m_pSnatchButton", near = "Grave Robber"}
waitFor{containing = "That rival has left"}
equal(helpers.sent("Hunt_targets"), asked + 1)
assert(shows("SoulHunterRivalView"), "the list stays, with the new offer")
equal(times(), "6/10")

-- A second take in a day leaves the hero with nothing more to give; the next choice of him sends nothing.
tap{"m_pSnatchButton", near = "Grave Robber"}
battle.playOut()
waitFor("SoulHunterFail")
tap{"m_pButton", within = "m_pAgainButton"}
battle.playOut()
waitFor("SoulHunterSuccess")
tap{"m_pButton", within = "SoulHunterSuccess"}
tap{"m_pSnatchMenuItem", index = 1}
waitFor{containing = "No more souls of this hero"}
assert(not shows("SoulHunterRivalView"))
asked = helpers.sent("Hunt_targets")
wait(3)
tap{"m_pSnatchMenuItem", index = 1}
waitFor{containing = "No more souls of this hero"}
equal(helpers.sent("Hunt_targets"), asked)

-- The back key closes the rival list and whatever is open at once, then leaves; the refresh goes with the screen.
tap{"m_pSnatchMenuItem", index = 2}
waitFor("SoulHunterRivalView")
back()
assert(not shows("SoulHunterRivalView"), "the back key closes the list")
assert(shows("SoulHunterView"), "and leaves the screen")
-- A protection that lasts far ahead reads in whole hours and minutes, never below zero or wrapped round.
server.next("Hunt_get", { body = { code = "0000", data = { soul = { wid = wid, num = 5, HPTS = 4294967295 } } } })
request("Hunt", "get")
wait(0.5)
local guard = text{"m_pProtectLeftTime", within = { "SoulHunterWarriorView", index = 1 }}
assert(tonumber(guard:match("^(%d+):%d%d$") or 0) > 24, "a far protection: " .. guard)
local refreshes = helpers.sent("Hunt_get")
server.advance(601)
wait(2)
equal(helpers.sent("Hunt_get"), refreshes + 1)
back()
waitUntil(function() return screen() ~= "SoulHunter" end)
refreshes = helpers.sent("Hunt_get")
server.advance(1300)
wait(2)
equal(helpers.sent("Hunt_get"), refreshes)
