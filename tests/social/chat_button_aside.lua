-- sizes: 720x1280 768x1024
-- The floating chat button hides no text of what lies under it (nor a button: the driver logs that after every touch):
-- on the home screen, the ladder, the daily tasks and the shop it rests clear of their lists and texts, or where it
-- hides at most an icon when no place on the side edges is clear of all. Let go over a list, it glides to the edge and
-- steps aside.
local function hidden()
    local found = {}
    if not shows("ChatButton") then return found end
    for _, thing in ipairs(beneath("ChatButton")) do
        if thing.text ~= "" then found[#found + 1] = ("%s %q at %.0f,%.0f"):format(thing.name, thing.text, thing.x, thing.y) end
    end
    return found
end

local function clear(where)
    wait(0.5)
    local found = hidden()
    assert(#found == 0, ("on %s the chat button hides:\n  %s"):format(where, table.concat(found, "\n  ")))
end

login()
local window = bounds("Game")
waitFor("ChatButton")
clear("the home screen")

navigate(NAV.Ladder)
waitFor{"Oak Band", within = "PvpViewCell"}
clear("the ladder")
navigate(NAV.Activeness)
waitFor{"Go", within = "ActivenessCell"}
clear("the daily tasks")
navigate(NAV.Mall)
waitFor("Naming Scroll")
clear("the shop")
local spot = bounds("ChatButton")

-- Dragged over the shop's list and let go, it glides to an edge and keeps clear there too.
drag(spot.x + spot.width / 2, spot.y + spot.height / 2, window.width - 120, window.height / 2)
wait(0.5)
clear("the shop, once moved")

navigate(NAV.Home)
waitUntil(function() return screen() == "HomeView" end)
clear("the home screen, once moved")
shot("chat-aside-home")
