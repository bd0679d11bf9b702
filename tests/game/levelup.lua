-- A new level: its popup waits behind an award on show, unlocks a position, and offers a level prize to come or to claim.
-- sizes: 720x1280 768x1024
local tutorial = require("tutorial")
login("Ash")
tutorial.finish()

local function reply(name, data)
    server.next(name, { body = { code = "0000", data = data } })
end

-- A level rise while an award is on show waits for it. Level 2 unlocks nothing; the level 3 prize is one level away.
reply("Item_compose", { drops = { { type = 6, coin = 1000 } } })
request("Item", "compose", { id = 5005 })
waitFor("AwardItemView")
reply("User_get", { user = { lv = 2 } })
request("User", "get")
assert(not shows("UserLevelup"), "the level-up waits behind the award")
tap{"OK", within = "AwardItemView"}
waitFor("UserLevelup")
assert(shows("m_pCloseButton") and not shows("m_pNavButton"))
assert(shows("Stamina Draught") and shows("Reach level 3") and not shows("lingCallBack"))
equal(text("m_pPoorLevel"), "1")
-- The heading of the prize keeps clear of the panel of the gains above it, whose last line stands 10 from its edge.
local heading = bounds("Level prize")
assert(bounds("Hero positions").y - 10 - (heading.y + heading.height) >= 8, "the prize heading has room")
-- The headline stays once its animation has ended.
wait(3)
assert(bounds("m_pEffectNode").width > 200, "the headline stays")
shot("levelup-prize")
back()
assert(not shows("UserLevelup"))

-- Level 3 opens no position, the first three being open from the start; its prize can be claimed: that sends the
-- threshold and closes the popup.
reply("User_get", { user = { lv = 3 } })
request("User", "get")
waitFor("UserLevelup")
assert(not shows("m_pNavButton") and shows("lingCallBack"))
shot("levelup-claim")
tap("lingCallBack")
equal(lastRequest("Activity_lvUpAward").lv, 3)
assert(not shows("UserLevelup"))

-- Level 4 offers the level 5 equipment; its count shows as for every kind of prize.
reply("User_get", { user = { lv = 4 } })
request("User", "get")
waitFor("UserLevelup")
assert(shows("Steel Sabre") and shows("m_pAmountContainer"))
equal(text("m_pAmount"), "1")
equal(text("m_pPoorLevel"), "1")

-- Level 6 opens the fourth position, at the level that the line-up's lock names, and leads to the line-up.
back()
assert(not shows("UserLevelup"))
reply("User_get", { user = { lv = 6 } })
request("User", "get")
waitFor("UserLevelup")
equal(text("m_unlockWarriorNum"), "4")
-- The hint tells the rule that caps heroes, at the next level that it names.
equal(text("m_pTips"), "Heroes can reach three times your level: level 21 at level 7, and train from level 20")
local hint, panel = bounds("m_pTips"), bounds("UserLevelup")
assert(hint.x >= panel.x and hint.x + hint.width <= panel.x + panel.width, "the hint keeps within the popup")
shot("levelup-position")
tap("m_pNavButton")
assert(not shows("UserLevelup"))
