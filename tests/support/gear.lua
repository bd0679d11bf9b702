-- Helpers of the equipment scenarios.
local heroes = require("heroes")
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

-- The wearer of the piece in the Armoury row of that name.
function gear.wearer(piece) return text{"m_pEquipedOn", near = piece} end

-- That stat of a hero as the details view shows it, as a number; the hero list is left open.
function gear.heroStat(hero, member)
    navigate(NAV.Warrior)
    waitFor("Warrior")
    heroes.find(hero)
    tap{"m_pAvatarButton", near = hero}
    waitFor("WarriorInfoView")
    local value = tonumber(text{member, within = "WarriorInfoView"})
    back()
    return value
end

-- Back to the Armoury, on that tab.
function gear.reopen(tab)
    navigate(11)
    waitFor("Equip")
    gear.tab(tab)
end

return gear
