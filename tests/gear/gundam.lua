-- The golems: the owned ones strongest first, a row opened onto its buttons, the details, parts composed into a new
-- golem, and a spare broken down from its row.
local gear = require("gear")
login()
navigate(50)
waitFor("GundamListView")
equal(screen(), "Gundam")
local function owned() return #request("Gundam", "getGundams").data.gundams end
equal(owned(), 6)
equal(count("GundamListCell"), 5) -- the sixth is below the fold
shot("gundams")
-- The fighting tag keeps off the head and inside its row; the heads, cut by a window of 100 from pictures 260 high,
-- stay inside their frames; the captions stay inside their buttons.
gear.within("m_pInFormation", {"m_pRoot", index = 1}, 6)
assert(not gear.overlap("m_pInFormation", {"m_pGrade", index = 1}), "the fighting tag covers the head")
for index = 2, 5 do
    local head, frame = bounds{"m_pAvatorContainer", index = index}, bounds{"m_pGrade", index = index}
    assert(head.height * 100 / 260 <= frame.height * 100 / 108 + 0.5, "a head overflows its frame")
end
gear.within("Break down many", "m_pRefineButton", 8)
gear.within({"DTableView", within = "DTabView"}, "Gundam", 12) -- the tabs keep off the screen's edge

-- The details of the spare Timber Strider; its row opens in place.
tap{"onAvatarClick", near = "Timber Strider"}
waitFor("GundamInfoView")
equal(text{"m_pName", within = "GundamInfoView"}, "Timber Strider")
for _, button in ipairs{"m_pEnhanceBtn", "m_pPromoteBtn", "m_pDecomposeBtn", "closeCallBack"} do
    local within = {button, within = "GundamInfoView"}
    gear.within({text(within), within = within}, within, 8)
end
equal(shows("Break down many"), false) -- nothing of the list shows through
shot("gundam-info")
back()
waitUntil(function() return not shows("GundamInfoView") end)
wait(0.5)
tap{"onExplodeClick", near = "Timber Strider"}
waitFor("m_pExplodeContainer")
wait(0.5) -- the table settles
for _, button in ipairs{"m_pEnhanceBtn", "m_pPromoteBtn", "m_pDecomposeBtn"} do
    local within = {button, within = "m_pExplodeContainer"}
    gear.within({text(within), within = within}, within, 8)
end
shot("gundam-open")
tap{"onExplodeClick", near = "Timber Strider"}
waitUntil(function() return not shows("m_pExplodeContainer") end)

-- Parts: the Copper Sentinel has 26 of 20, so it composes; 6 are left, which are too few.
gear.tab(2)
waitFor("GundamFragListCell")
equal(shows("m_pRefineButton"), false)
shot("fragments")
tap{"onComposeClick", near = "Copper Sentinel"}
waitFor{containing = "New Golem"}
equal(lastRequest("GundamPiece_compose").gundamId, 601)
tap("OK")
waitFor{containing = "6/20"}
gear.tab(1)
equal(enabled("m_pRefineButton"), true)
equal(owned(), 7)

-- A free Copper Sentinel breaks down from its row at once; it is neither grown nor rare.
tap{"onExplodeClick", near = "Copper Sentinel"}
tap{"onDecomposeClick", near = "Copper Sentinel"}
waitUntil(function() return lastRequest("Gundam_decompose") ~= nil end)
waitFor("OK")
tap("OK")
equal(owned(), 6)

gear.tab(3)
waitFor("GundamMaterialCell")
shot("materials")
