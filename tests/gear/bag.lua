-- The bag: a tab of items a sheet, an item's details with the way to the stage that drops it, and a rename.
local gear = require("gear")
login()
navigate(NAV.Inventory)
waitFor("Recruit's Pack")
shot("bag-items")

-- A gift package shows what it holds; using the last one closes its details.
tap{"viewCallBack", near = "Recruit's Pack"}
waitFor("PkgInfoView")
equal(text{"m_pName", within = "PkgInfoView"}, "Recruit's Pack")
equal(text("m_pAmount"), "x1")
assert(count("AwardItemSmall") > 0, "its contents are listed")
-- All four of them show whole.
equal(count("AwardItemSmall"), 4)
local whole = bounds{"AwardItemSmall", index = 1}.height
for index = 2, 4 do
    local shown = bounds{"AwardItemSmall", index = index}.height
    assert(math.abs(shown - whole) < 1, ("award %d shows %.0f of its %.0f points"):format(index, shown, whole))
end
shot("bag-package")
tap{"Use", within = "PkgInfoView"}
equal(lastRequest("Item_useItem").id, 4101)
waitUntil(function() return not shows("ItemInfoView") end)
equal(text("coins"), "5005000")
assert(not shows("Recruit's Pack"), "the used-up package leaves the bag")
waitFor("AwardListView")
tap{"OK", within = "AwardListView"}

-- Beacon Crystal comes from a stage that the player has reached: its Go leads there, and the bag's button leads back.
gear.tab(2)
waitFor("Beacon Crystal")
tap{"viewCallBack", near = "Beacon Crystal"}
waitFor("ItemInfoView")
equal(text("m_pName"), "Beacon Crystal")
equal(text("m_pTTFDropFrom0"), "Howling Thicket")
assert(shows("m_pBtnNav0") and shows("m_pBtnNav1") and not shows("m_pBtnNav2"), "two sources")
assert(shows("m_pReturn") and not shows("m_pUse"), "a material cannot be used")
shot("bag-source")
tap("m_pBtnNav0")
waitFor("Pve")
waitFor{containing = "The wolves used to keep to the heights"} -- the stage stands open
shot("bag-source-stage")
back() -- to the chapters
back() -- home
waitUntil(function() return screen() ~= "Pve" end)
tap("menu4")
tap("nav9")
waitFor("Inventory")

-- The rename item opens the dialog with a name that the server proposes; a refused name keeps it open.
gear.tab(1)
for _ = 1, 8 do
    if shows("Naming Scroll") then break end
    drag(320, 300, 320, 600)
end
tap{"useCallBack", near = "Naming Scroll"}
waitFor("ChangeName")
waitUntil(function() return text("EditBox") ~= "" end)
assert(text("EditBox"):find("^%a+ %a+$"), "a proposed name")
tap("EditBox")
enter("Admin Ash")
shot("bag-rename")
tap("m_pSubmitButton")
waitFor{containing = "not allowed"}
assert(shows("ChangeName"), "a refused name keeps the dialog open")
equal(text("username"), "Warden")
tap("EditBox")
enter("Ember Wickford") -- cut to ten characters when typing ends, with a tip that says so
equal(text("EditBox"), "Ember Wick")
waitFor{containing = "at most ten characters, so yours was cut"}
local cut, box = bounds{containing = "at most ten characters"}, bounds("EditBox")
assert(cut.y >= box.y + box.height or cut.y + cut.height <= box.y, "the tip lies over the name box")
tap("m_pSubmitButton")
waitUntil(function() return not shows("ChangeName") end)
-- With the box gone, the tip that stood aside for it is back in the middle of the window.
cut = bounds{containing = "at most ten characters"}
local window = bounds("Game")
assert(math.abs(cut.y + cut.height / 2 - (window.y + window.height / 2)) <= cut.height / 2,
    ("the tip stays aside at %.0f, away from the middle of the window"):format(cut.y))
equal(text("username"), "Ember Wick")
equal(server.control("player").user.name, "Ember Wick")
shot("bag-renamed")
