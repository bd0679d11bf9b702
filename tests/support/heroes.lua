-- What the scenarios of the heroes screen share.
local heroes = {}

-- Taps the heroes tab (1) or the souls tab (2), whose captions are pictures.
function heroes.tab(index)
    local found = 0
    for _, button in ipairs(buttons()) do
        if button.name == "MenuItemImage in DTableView" then
            found = found + 1
            if found == index then return tap(button.x, button.y) end
        end
    end
    error("no tab " .. index)
end

-- Scrolls the list down until the row of that hero shows, in that view when one is named.
function heroes.find(name, within)
    for _ = 1, 12 do
        if shows{ name, within = within } then return end
        drag(320, 300, 320, 700)
    end
    error(name .. " is not listed")
end

-- Back to the top of the list.
function heroes.top()
    for _ = 1, 8 do drag(320, 700, 320, 160) end
    wait(1)
end

-- Whether that member shows in the row of that name: `near` alone finds the nearest one, even in another row.
function heroes.inRow(member, name)
    if not shows{ member, near = name } then return false end
    local mark, label = bounds{ member, near = name }, bounds{ name }
    return math.abs((mark.y + mark.height / 2) - (label.y + label.height / 2)) < 56
end

return heroes
