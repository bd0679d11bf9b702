-- The strip of a tab view is a list of its own: its tabs are the plain menu items of a table, from the left.
local tabs = {}

function tabs.tap(index)
    local strip = {}
    for _, button in ipairs(buttons()) do
        if button.name == "MenuItemImage in DTableView" then strip[#strip + 1] = button end
    end
    table.sort(strip, function(a, b) return a.x < b.x end)
    assert(strip[index], "no tab " .. index)
    tap(strip[index].x, strip[index].y)
end

return tabs
