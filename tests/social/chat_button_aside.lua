-- sizes: 720x1280 768x1024
-- The floating chat button hides no text of what lies under it (nor a button: the driver logs that after every touch):
-- on the home screen, the ladder, the daily tasks, the bag and the shop it rests clear of their lists and texts, or
-- over the corner of a button when no place on the side edges is clear of all. Let go over a list, it glides to the edge and
-- steps aside.
local tabs = require("tabs")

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
waitFor("ChatButton")
clear("the home screen")

navigate(NAV.Ladder)
waitFor{"Oak Band", within = "PvpViewCell"}
clear("the ladder")
navigate(NAV.Activeness)
waitFor{"Go", within = "ActivenessCell"}
clear("the daily tasks")
-- On the bag every place on the side edges lies over a row's icon or its button: it takes one between two buttons,
-- over their corners, and hides no icon (a picture that is read, not a button's own look nor a panel).
navigate(NAV.Inventory)
waitFor("Recruit's Pack")
tabs.tap(1)
clear("the bag")
wait(0.5)
local window = bounds("Game")
for _, thing in ipairs(beneath("ChatButton")) do
    local icon = thing.name:match("^%a*Sprite in ") and not thing.name:match(" in %a*MenuItem") and
                     thing.whole.width <= window.width * 3 / 4 and thing.whole.width * thing.whole.height <= window.width * window.height / 8
    assert(not icon, ("on the bag the chat button hides the icon %s at %.0f,%.0f"):format(thing.name, thing.x, thing.y))
end
shot("chat-aside-bag")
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
