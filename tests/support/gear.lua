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

-- Fails unless what shows of `inner` lies within `outer`, at least `margin` points in from each edge.
function gear.within(inner, outer, margin)
    local a, b, m = bounds(inner), bounds(outer), margin or 0
    local inside = a.x >= b.x + m and a.y >= b.y + m and a.x + a.width <= b.x + b.width - m
        and a.y + a.height <= b.y + b.height - m
    if not inside then
        error(("%s (%.0f,%.0f %.0fx%.0f) spills out of %s (%.0f,%.0f %.0fx%.0f)"):format(json.encode(inner), a.x, a.y,
            a.width, a.height, json.encode(outer), b.x, b.y, b.width, b.height), 2)
    end
end

-- Fails unless, in each of the first `count` rows of a list (their "m_pRow"), the button lies within the row and the
-- text stops short of `stop`.
function gear.rowsFit(count, button, text, stop)
    for index = 1, count do
        local row, hit, words = bounds{"m_pRow", index = index}, bounds{button, index = index}, bounds{text, index = index}
        if hit.x < row.x or hit.x + hit.width > row.x + row.width then
            error(("%s of row %d spills out of its row"):format(button, index), 2)
        end
        if words.x + words.width > bounds{stop, index = index}.x then
            error(("%s of row %d runs into %s"):format(text, index, stop), 2)
        end
    end
end

-- Whether what shows of the two overlaps.
function gear.overlap(one, other)
    local a, b = bounds(one), bounds(other)
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height
end

-- Fails unless what shows of `target` lies above the buttons of the navigation bar.
function gear.aboveNavigation(target)
    local box, home = bounds(target), bounds{"menuCallBack", within = "Navigation"}
    if box.y < home.y + home.height then
        error(("%s (bottom %.0f) reaches under the navigation bar (%.0f)"):format(json.encode(target), box.y,
            home.y + home.height), 2)
    end
end

-- Scrolls the list of rows of that class a third of its height at a time until `name` shows well inside it.
function gear.find(cell, name)
    local list = "ListView<" .. cell .. ", DTableView>"
    for _ = 1, 20 do
        local box = bounds(list)
        if shows(name) then
            local row = bounds(name)
            if row.y > box.y + 40 and row.y + row.height < box.y + box.height - 40 then return end
        end
        local x, y = box.x + box.width / 2, box.y + box.height / 3
        drag(x, y, x, y + box.height / 3)
        wait(1)
    end
    error(name .. " is not listed")
end

-- Logs in with these counts of the golem parts (item id to count), and opens the promote view of that golem.
function gear.promote(golem, parts)
    login()
    server.control("player", {bag = parts})
    -- The game keeps stacks that a full list leaves out; this reply says what they hold now.
    local items = {}
    for id, count in pairs(parts) do items[#items + 1] = {itemId = tonumber(id), num = count} end
    server.next("Item_getItems", {body = {code = "0000", data = {items = items}}})
    request("Item", "getItems")
    navigate(50)
    waitFor("GundamListView")
    wait(0.5)
    tap{"onExplodeClick", near = golem}
    wait(0.5)
    tap{"onPromoteClick", near = golem}
    waitFor("GundamPromoteView")
end

-- From the Thunder Colossus's promote view into the compose chain of its third part: the Ember Core, then the Gear
-- Train that it needs.
function gear.intoChain()
    tap{"onRefineClick", within = "m_pItemBox2"}
    waitFor("GundamMaterialComposeView")
    equal(text{"m_pName", within = "GundamMaterialComposeView"}, "Ember Core")
    wait(0.5)
    tap{"m_pTouchEvent", within = "m_pItemBox0"}
    waitUntil(function() return text{"m_pName", within = "GundamMaterialComposeView"} == "Gear Train" end)
end

return gear
