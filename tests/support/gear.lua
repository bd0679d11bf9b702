-- Helpers of the equipment scenarios.
local gear = {}

-- Taps the tab at that place, counting from 1 on the left, of the highest strip of tabs on show.
function gear.tab(index)
    local tabs, top = {}, -1
    for _, button in ipairs(buttons()) do
        if button.name == "MenuItemImage in DTableView" then
            if button.y > top + 1 then tabs, top = {}, button.y end
            if math.abs(button.y - top) <= 1 then tabs[#tabs + 1] = button end
        end
    end
    table.sort(tabs, function(a, b) return a.x < b.x end)
    local tab = assert(tabs[index], "no tab " .. index)
    tap(tab.x, tab.y)
end

-- Opens the Armoury as the veteran.
function gear.open()
    login()
    navigate(11)
    waitFor("Equip")
end

return gear
