-- The team dungeon after earlier days: a chapter fought today reset for points and swept, another swept with a second
-- friend, the drops of a chapter, a hero chapter's line-up with two borrowed heroes, the rules, and the help reward
-- that a friend's borrowing earned, collected.
-- sizes: 720x1280 768x1024
local friends = require("friends")
local gear = require("gear")

login("Warden Bri")
friends.befriendEveryPeer()
server.control("player", { dungeon = { cList = { 1, 2, 3 }, tc = { 1 } } })
navigate(7)
waitFor("Frost Pass Watch")
equal(count("callBackTouch"), 4)

-- Fought today: the start button resets the chapter for points, then sweeps it.
local points = server.control("player").user.point
tap{"callBackTouch", near = "Reed Marsh Raid"}
waitFor("m_pBtnGo")
tap("changeHeroTypeCallBack")
waitFor("m_pNode")
assert(shows("m_pNodePayed") and shows("m_pNodeRush"), "a reset comes before the sweep")
equal(text("m_pBMFGold"), "50")
tap("m_pAnimateAdd")
tap{"m_pBtnSelect", near = "Bramble"}
waitFor("m_pBtnGo")
tap("m_pBtnGo")
waitFor("Stamina Draught")
equal(lastRequest("Friend_resetDungeon").id, 1)
equal(lastRequest("Friend_rush").friendId ~= nil, true)
equal(server.control("player").user.point, points - 50)
tap("OK")
waitFor("The Mill Siege")

-- A friend lends once a day: the next sweep takes another.
tap{"callBackTouch", near = "The Mill Siege"}
waitFor("m_pBtnGo")
if shows("m_pHeroNode") then tap("changeHeroTypeCallBack") end
tap("m_pAnimateAdd")
waitFor("m_pBtnSelect")
-- He is listed last.
for _ = 1, 5 do
    if shows{"Helped today", near = "Bramble"} then break end
    local x, y = center("m_pNodeContainer")
    drag(x, y - 200, x, y + 100)
    wait(1)
end
waitFor{"Helped today", near = "Bramble"}
assert(not enabled{"m_pBtnSelect", near = "Bramble"}, "a friend who helped today cannot be picked")
for _ = 1, 5 do
    if shows{"Pick", near = "Hollis"} then break end
    local x, y = center("m_pNodeContainer")
    drag(x, y + 100, x, y - 200)
    wait(1)
end
tap{"m_pBtnSelect", near = "Hollis"}
waitFor("m_pNodeRush")
tap("m_pBtnGo")
waitFor("OK")
equal(lastRequest("Friend_rush").id, 2)
tap("OK")
waitFor("The Mill Siege")
assert(shows{"m_pNodePayed", near = "The Mill Siege"})

-- The drops of a chapter, normal and hero version.
tap{"callBackView", near = "Ash Road Ambush"}
waitFor("Hero chapter")
wait(1)
shot("team-treasure")
assert(shows("Normal chapter"))
tap("m_pDBtnConfirm")
waitUntil(function() return not shows("Hero chapter") end)

-- A hero chapter takes a friend's hero at each of its places.
tap{"callBackTouch", near = "Reed Marsh Raid"}
waitFor("m_pHeroNode")
tap{"m_pAnimateAdd", index = 1}
tap{"m_pBtnSelect", near = "Pip Marlow"}
waitFor("m_pBtnGo")
tap{"m_pAnimateAdd", index = 1}
waitFor("m_pBtnSelect")
tap("m_pBtnSelect")
waitFor("m_pBtnGo")
wait(1)
shot("team-heroes")
equal(count("m_pAnimateAdd"), 0)
assert(not gear.overlap("m_pFriestNode", "changeHeroTypeCallBack"), "the first-clear mark leaves the mode button room")

-- The rules, closed by the back key; the back key then leaves the line-up, and then the screen.
tap("m_pBtnRule")
waitFor("Expedition rules")
wait(1)
shot("team-rules")
back()
waitUntil(function() return not shows("Expedition rules") end)
assert(shows("m_pBtnGo"), "the back key closes the rules only")
back()
waitFor("The Mill Siege")
back()
waitUntil(function() return screen() == "HomeView" end)

-- A friend borrowed the player's hero: his help reward waits once the count is asked again.
server.control("teamBorrow", { peer = 8 })
server.advance(61)
navigate(7)
waitUntil(function() return enabled("helpBtn") end)
assert(shows("m_pNewBg"))
tap("helpBtn")
waitFor("Pip Marlow borrowed your hero.")
wait(1)
shot("team-help")
local coins = server.control("player").user.coin
tap("btnReceiveCallBack")
waitUntil(function() return not shows("m_pDBtnReceive") end)
equal(server.control("player").user.coin, coins + 1000)
waitFor("x1000")
tap("OK")
waitFor("The Mill Siege")
assert(not enabled("helpBtn"), "nothing is left to collect")

-- A new day elsewhere: the list, opened again, shows every chapter free.
navigate(NAV.Home)
server.control("player", { dungeon = { tc = {}, rt = 0 } })
request("Friend", "dungeon")
navigate(7)
waitFor("Reed Marsh Raid")
assert(shows{"m_pNodeFree", near = "Reed Marsh Raid"} and shows{"m_pNodeFree", near = "The Mill Siege"})

-- A hero run: two friends' heroes fight beside the line-up.
local battle = require("battle")
tap{"callBackTouch", near = "Reed Marsh Raid"}
waitFor("m_pHeroNode")
for _ = 1, 2 do
    tap{"m_pAnimateAdd", index = 1}
    tap("m_pBtnSelect")
    waitFor("m_pBtnGo")
end
tap("m_pBtnGo")
equal(#lastRequest("Friend_hGo").fids, 2)
equal(battle.playOut(), "Win")
waitFor("m_pDBtnBattle")
equal(text("m_pBMFNum"), "1/3")
