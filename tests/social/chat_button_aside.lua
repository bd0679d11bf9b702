-- sizes: 720x1280 768x1024
-- The floating chat button hides no text or icon of what lies under it: on the home screen, the ladder, the daily
-- tasks and the shop it rests clear of their lists and buttons, or hides where no place is free. Let go over a list,
-- it glides to the edge and steps aside.
local window

local function hidden()
    local found = {}
    if not shows("ChatButton") then return found end
    for _, thing in ipairs(beneath("ChatButton")) do
        local icon = not thing.name:find("^NineSlice") and thing.whole.width >= 16 and thing.whole.height >= 16
            and thing.whole.width <= window.width * 3 / 4
            and thing.whole.width * thing.whole.height <= window.width * window.height / 8
        if thing.text ~= "" or icon then
            found[#found + 1] = ("%s %q at %.0f,%.0f"):format(thing.name, thing.text, thing.x, thing.y)
        end
    end
    return found
end

local function clear(where)
    wait(0.5)
    local found = hidden()
    assert(#found == 0, ("on %s the chat button hides:\n  %s"):format(where, table.concat(found, "\n  ")))
end

login()
window = bounds("Game")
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
