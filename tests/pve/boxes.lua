-- Prestige boxes: raising a chapter's prestige with laurels, and collecting its boxes once it is full.
login()
navigate(NAV.Pve)
equal(text("m_ChapterName"), "The Drowned Barrows")

tap("m_pTouchEvent")
waitFor("PveReward")
-- The chapter holds what the walks and battles of its three-star stages earned.
local pres = tonumber(text{"m_pLblPlan", within = "PveReward"}:match("^(%d+)/175$"))
assert(pres and pres > 0 and pres < 165, "the fought stages earned part of the chapter's prestige")
equal(text("m_pItemName"), "x200")
assert(not enabled("m_btnGet0"), "a chapter short of its prestige keeps its boxes shut")
tap("m_pBtnUserOne")
equal(lastRequest("Explore_usePrestigeItem").num, 1)
equal(text{"m_pLblPlan", within = "PveReward"}, (pres + 10) .. "/175")
equal(text("m_pItemName"), "x199")
tap("m_pBtnUserTen")
equal(lastRequest("Explore_usePrestigeItem").num, 199)
equal(text{"m_pLblPlan", within = "PveReward"}, "175/175")
-- the server takes no more than the chapter has room for
equal(text("m_pItemName"), "x" .. (199 - math.ceil((165 - pres) / 10)))
assert(not enabled("m_pBtnUserOne") and not enabled("m_pBtnUserTen"), "a full chapter takes no laurels")

-- Below a box's VIP level its button takes the tap to say so, but looks shut.
back()
server.control("player", { user = { vip = 1 } })
request("User", "get")
tap("m_pTouchEvent")
waitFor("PveReward")
assert(ready("m_btnGet0"), "the VIP 1 box is ready at VIP 1")
for box = 1, 2 do
    assert(enabled("m_btnGet" .. box) and not ready("m_btnGet" .. box), "box " .. box .. " waits for a higher VIP level")
end
assert(not shows{"m_pItemNum", within = "m_pItemIcon"} and shows("Owned"), "the laurel is counted once, as owned")
shot("boxes-vip-low")
tap("m_btnGet2")
waitFor("LowBalance")
equal(lastRequest("Explore_cAward"), nil)
back()
back()
server.control("player", { user = { vip = 6 } })
request("User", "get")
tap("m_pTouchEvent")
waitFor("PveReward")

-- Each box opens once, and shows what it held.
local awards = require("awards")
awards.take()
for box = 0, 2 do
    assert(enabled("m_btnGet" .. box), "box " .. box .. " can be collected")
    tap("m_btnGet" .. box)
    assert(awards.take() == 1, "box " .. box .. " shows its award")
    assert(not enabled("m_btnGet" .. box), "box " .. box .. " is collected")
end
equal(count{"m_pGotten", within = "PveReward"}, 3)
local vips = {}
for _, request in ipairs(requests()) do
    if request.name == "Explore_cAward" then vips[#vips + 1] = request.args.vip end
end
equal(table.concat(vips, ","), "1,3,6")
back()
assert(not shows("PveReward"), "the back key closes the popup")
assert(shows("m_pGotten"), "the header's box is collected too")
