-- Breaking down golems in bulk: the free ones by grade, two spares marked and unmarked, broken down with their
-- awards; the select-all toggle; a grade without free golems.
login()
local function owned() return #request("Gundam", "getGundams").data.gundams end
equal(owned(), 6)
navigate(50)
waitFor("GundamListView")
tap("m_pRefineButton")
waitFor("GundamMultiDecomposeView")
local gear = require("gear")
for _, button in ipairs{"m_pCancelButton", "m_pConfirmButton"} do
    gear.within({text(button), within = button}, button, 8)
end
-- Blue: the Timber Strider and two Copper Sentinels, all free.
equal(count("GundamSelectCell"), 3)
tap{"onSelectClick", near = "Timber Strider"}
tap{"onSelectClick", index = 2}
tap{"onSelectClick", index = 3}
tap{"onSelectClick", near = "Timber Strider"} -- unmarked again
wait(0.5)
shot("decompose")
tap("m_pConfirmButton")
waitFor("OK")
shot("decompose-awards")
equal(#lastRequest("Gundam_decompose").ids, 2)
tap("OK")
equal(owned(), 4)
waitUntil(function() return count("GundamSelectCell") == 1 end)

-- Select-all marks the one left, and again unmarks it; nothing is sent without a mark.
tap("selectCallback")
tap("selectCallback")
local sent = #requests()
tap("m_pConfirmButton")
wait(0.5)
equal(#requests(), sent)

-- Orange: the Thunder Colossus guards a position, so nothing is offered.
require("gear").tab(3)
waitFor("m_pImageTips")
assert(shows("m_pImageTipsOrange"))
equal(count("GundamSelectCell"), 0)
shot("decompose-empty")
tap("m_pCancelButton")
waitUntil(function() return not shows("GundamMultiDecomposeView") end)
