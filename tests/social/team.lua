-- The team dungeon: a chapter's three battles fought with a hero that a friend lends, a buff item placed once and not
-- charged again in the next battle, then the chapter shown as fought today.
-- sizes: 720x1280 768x1024
local battle = require("battle")

-- Whether two things on show leave each other room.
local function apart(one, other)
    local a, b = bounds(one), bounds(other)
    return a.y >= b.y + b.height or b.y >= a.y + a.height or a.x >= b.x + b.width or b.x >= a.x + a.width
end

login("Warden Aster")
-- Every peer becomes a friend; five are suggested at a time.
for _ = 1, 2 do
    for _, stranger in ipairs(request("Friend", "recommend").data.strangers) do
        request("Friend", "sendRequest", { targetId = stranger.fid })
    end
end
navigate(7)
waitFor("Reed Marsh Raid")
equal(screen(), "Team")
wait(1)
shot("team-chapters")
equal(count("callBackTouch"), 1)

-- The hero version is open, so it comes first; the normal one takes one friend's hero.
tap("callBackTouch")
waitFor("m_pBtnGo")
assert(shows("m_pHeroNode") and shows("m_pFriestNode"))
tap("m_pBtnGo")
waitFor("Choose a friend for every friend's place first.")
tap("changeHeroTypeCallBack")
waitFor("m_pNode")
equal(text("m_pBMFNum"), "0/3")
assert(shows("This run is free."))
tap("m_pAnimateAdd")
waitFor("m_pBtnSelect")
wait(1)
shot("team-friends")
tap{"m_pBtnSelect", near = "Bramble"}
waitFor("m_pBtnGo")
wait(1)
shot("team-make-friend")
assert(apart("m_pBtnGo", "m_pNodeFreeFont") and apart("m_pBtnGo", "menuCallBack"), "the start button has room")
assert(apart("m_pNodeFriend", {"m_pLevel", within = "m_pWarrior1"}), "the friend's mark leaves the level readable")
tap("m_pBtnGo")
equal(lastRequest("Friend_go").progress, 0)
equal(battle.playOut(), "Win")

-- Between battles: a war drum on the second hero, paid for once. The back key cannot leave a run.
waitFor("m_pDBtnBattle")
back()
wait(0.5)
assert(shows("m_pDBtnBattle"), "the run's line-up stays")
equal(text("m_pBMFNum"), "1/3")
local function drums() return text{"m_pItemNum", within = "m_pItem2"} end
local before = drums()
tap("m_pItem2")
waitFor("War Drum: the hero strikes harder.")
tap("m_pWarrior2")
waitFor{"m_pNodeAttack", within = "m_pWarrior2"}
wait(1)
shot("team-formation")
assert(apart("m_pTTFTips", {"m_pIconMenu", within = "m_pItem1"}), "the tip clears the items")
assert(apart("m_pDBtnBattle", {"m_pItemName", within = "m_pItem0"}), "the fight button clears the items' names")
assert(drums() ~= before, "the placed drum is counted off")
local placed = drums()
tap("m_pDBtnBattle")
equal(#lastRequest("Friend_go").buffs, 1)
equal(battle.playOut(), "Win")
waitFor("m_pDBtnBattle")
equal(text("m_pBMFNum"), "2/3")
equal(drums(), placed)
tap("m_pDBtnBattle")
equal(#lastRequest("Friend_go").buffs, 0)
equal(lastRequest("Friend_go").progress, 2)
equal(battle.playOut(), "Win")
equal(drums and server.control("player").bag["9095"], 199)
-- Cleared: the drops show, the run is over, and the next chapter is open.
waitFor("Stamina Draught")
tap("OK")
waitFor("The Mill Siege")
equal(count("callBackTouch"), 2)
assert(shows{"m_pNodePayed", near = "Reed Marsh Raid"}, "a chapter fought today needs a reset")
assert(shows{"m_pNodeNew", near = "The Mill Siege"})
equal(server.control("player").dungeon.cList[1], 1)
