-- A new player who has finished the first chapter reaches the arena's level, is led to the ladder, and beats the robot
-- nearest above him, which fights at the level that it shows; a robot higher up fields a larger line-up.
-- sizes: 720x1280 768x1024
local pve = require("pve")
local battle = require("battle")
local awards = require("awards")

pve.start("Rookie")
pve.playChapter(40)
pve.watchStory()
while shows("m_pNextDialogButton") do tap("m_pNextDialogButton") end
pve.closePopups()
-- The sweeps that take him on to the arena's level are left out: they would only make his heroes stronger.
server.control("player", { user = { lv = 10 } })
post("logout Succeed")
skipSplash()
waitFor("enterGameCallBack")
tap("EditBox")
enter("Rookie")
tap("enterGameCallBack")
waitFor("StepPrompt")
tap{"goCallBack", within = "StepPrompt"}
waitFor{"Rookie", within = "PvpViewCell"}
if shows("Announce") then tap{"closeCallBack", within = "Announce"} end
waitUntil(function() return not shows("Announce") end)
equal(text{"m_pRank", near = "Rookie"}, "300")
equal(text{"m_pLevel", near = "Cinder Guard"}, "4")
shot("arena-rookie")

-- The lowest robot above him: two heroes of the first grades, at level 4.
tap{"m_pButton", near = "Cinder Guard"}
equal(lastRequest("Challenge_challenge").tRank, 268)
equal(battle.playOut(), "Win")
awards.take()
waitFor{"Rookie", within = "PvpViewCell"}
equal(text{"m_pRank", near = "Rookie"}, "268")
shot("arena-rookie-won")
