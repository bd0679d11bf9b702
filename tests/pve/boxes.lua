-- Prestige boxes: raising a chapter's prestige with laurels, and collecting its boxes once it is full.
login()
navigate(NAV.Pve)
equal(text("m_ChapterName"), "The Drowned Barrows")

tap("m_pTouchEvent")
waitFor("PveReward")
equal(text{"m_pLblPlan", within = "PveReward"}, "0/175")
equal(text("m_pItemName"), "x200")
assert(not enabled("m_btnGet0"), "an empty chapter's boxes stay shut")
tap("m_pBtnUserOne")
equal(lastRequest("Explore_usePrestigeItem").num, 1)
equal(text{"m_pLblPlan", within = "PveReward"}, "10/175")
equal(text("m_pItemName"), "x199")
tap("m_pBtnUserTen")
equal(lastRequest("Explore_usePrestigeItem").num, 199)
equal(text{"m_pLblPlan", within = "PveReward"}, "175/175")
equal(text("m_pItemName"), "x182") -- the server takes no more than the chapter has room for
assert(not enabled("m_pBtnUserOne") and not enabled("m_pBtnUserTen"), "a full chapter takes no laurels")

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
