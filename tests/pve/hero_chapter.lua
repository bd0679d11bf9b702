-- A whole hero chapter by taps: each trial won without a fall, its free picks taken, and every condition's reward
-- claimed in order, until the chapter has nothing left to give.
local pve = require("pve")
login()
navigate(NAV.Pve)
tap("onTouchArrow")
tap("changePveTypeCallBack")
tap{"onTouchArrow", index = 2}

local function takeFreePicks()
    waitFor("PveHeroReward", 10)
    wait(2)
    for box = 0, 5 do
        if shows("m_pBtnCancel") then break end
        tap("m_pReward" .. box)
        wait(1.5)
    end
    tap("m_pBtnCancel")
    pve.closePopups()
end

local stages = { "Ashen Ambush", "The Cinder Wolves", "Hollow Court" }
for number, name in ipairs(stages) do
    equal(text{"m_mapName", index = 1}, name)
    tap("onExplore")
    pve.fight()
    takeFreePicks()
    equal(count{"m_pdone"}, number)
    local gems = server.control("player").user.point
    tap("onRewardBtnCallBack")
    pve.closePopups()
    assert(server.control("player").user.point >= gems, "the reward is granted")
    equal(lastRequest("Hero_achieveReward").id, number)
end
equal(text("m_pRewardTxt"), "Every reward of this chapter has been claimed.")
assert(not enabled("onRewardBtnCallBack"), "nothing is left to claim")

tap("onTouchArrow")
assert(shows("ChapterHeroListView"))
equal(count{"m_pNormal", within = "ChapterHeroViewCell"}, 3)
