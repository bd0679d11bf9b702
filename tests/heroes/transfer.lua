-- Transfer: a source picked from the heroes that have experience to give, its rows' line-up marks clear of their check
-- boxes, the two previews, the warning before the target's level limit, and a drained experience carrier gone from the
-- list.
local helpers = require("login")
local heroes = require("heroes")
-- Kael drives a golem: his row in the picker carries both line-up marks.
server.control("player", { account = "Warden", engineers = { 301 } })
login("Warden")
navigate(NAV.Warrior)
heroes.find("Old Garrick")
tap{ "m_pExplodeButton", near = "Old Garrick" }
tap("m_pTransfer")
waitFor("TransForceView")
-- Without a source nothing is gained.
equal(text("m_pLabelExpNormal"), "0")
equal(text("m_pLabelLvNormal"), "20")
equal(text("m_pLabelLvGreat"), "20")
tap("m_pSubmitButton0")
waitFor{ containing = "First choose a hero" }
equal(helpers.sent("Warrior_inherit"), 0)

-- The picker leaves out the target and heroes of level 1.
tap("selectCallBack")
waitFor("WarriorSelectPopup")
assert(not shows{ "Old Garrick", within = "WarriorSelectPopup" } and not shows{ "Fenn Quickpaw", within = "WarriorSelectPopup" })
assert(heroes.inRow("m_pInDriverFormation", "Kael Emberblade"), "Kael's row carries the engineer mark")
assert(heroes.checkPickerMarks() > 5, "the line-up marks stand clear of the check boxes")
tap{ "m_pSelect", near = "Aurelia the Phoenix", within = "WarriorSelectPopup" }
tap("m_pConfirmButton")
assert(not shows("WarriorSelectPopup"))
equal(text{ "m_pName", within = "m_pFrom" }, "Aurelia the Phoenix")
-- Her experience would carry him past the level limit of 180: the gain stops there.
equal(text("m_pLabelLvNormal"), "180")
wait(3)
shot("heroes-transfer")
tap("m_pSubmitButton0")
waitFor("DMessageBox")
tap{ "Cancel", within = "DMessageBox" }
equal(helpers.sent("Warrior_inherit"), 0)

-- The memory wisp only carries experience; drained, it is gone.
tap("selectCallBack")
heroes.find("Memory Wisp", "WarriorSelectPopup")
tap{ "m_pSelect", near = "Memory Wisp", within = "WarriorSelectPopup" }
tap("m_pConfirmButton")
equal(text{ "m_pName", within = "m_pFrom" }, "Memory Wisp")
local level = tonumber(text("m_pLabelLvNormal"))
assert(level > 20 and level < 180)
tap("m_pSubmitButton0")
equal(lastRequest("Warrior_inherit").type, 1)
waitFor("WarriorTransForceSettleView")
equal(text{ "m_pLevel", within = "WarriorTransForceSettleView" }, tostring(level))
shot("heroes-transfer-done")
tap{ "menuCallBack", within = "WarriorTransForceSettleView" }
waitFor("TransForceView")
assert(shows("m_pSelectFrom"), "the source slot is empty again")
equal(text{ "m_pLevel", within = "m_pTo" }, tostring(level))
back()
equal(helpers.player().heroes["190"], nil)
local found = pcall(heroes.find, "Memory Wisp")
assert(not found, "the drained wisp has left the list")

-- The back key closes a transfer with its picker open; the next transfer's picker is its own, without its target.
heroes.find("Old Garrick")
if not shows("m_pTransfer") then tap{ "m_pExplodeButton", near = "Old Garrick" } end
tap("m_pTransfer")
waitFor("TransForceView")
tap("selectCallBack")
waitFor("WarriorSelectPopup")
back()
waitUntil(function() return not shows("TransForceView") end)
for _ = 1, 12 do
    if shows("Aurelia the Phoenix") then break end
    heroes.scroll("WarriorListCell", false)
end
tap{ "m_pExplodeButton", near = "Aurelia the Phoenix" }
tap("m_pTransfer")
waitFor("TransForceView")
assert(not shows("WarriorSelectPopup"), "the picker went with the transfer")
tap("selectCallBack")
waitFor("WarriorSelectPopup")
assert(not shows{ "Aurelia the Phoenix", within = "WarriorSelectPopup" }, "the target is not its own source")
