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

-- Drags a list of rows of that class by most of its height: towards its end, or back towards its top.
function heroes.scroll(cell, towardsEnd)
    local box = bounds("ListView<" .. cell .. ", DTableView>")
    local x, low, high = box.x + box.width / 2, box.y + box.height * 0.15, box.y + box.height * 0.85
    if towardsEnd then drag(x, low, x, high) else drag(x, high, x, low) end
end

-- Scrolls the hero list, or the picker's when `within` names it, until the row of that hero shows.
function heroes.find(name, within)
    local list = within and "WarriorListCellSelect" or "WarriorListCell"
    for _ = 1, 12 do
        if shows{ name, within = within } then return end
        heroes.scroll(list, true)
    end
    error(name .. " is not listed")
end

-- Back to the top of the hero list.
function heroes.top()
    for _ = 1, 8 do heroes.scroll("WarriorListCell", false) end
    wait(1)
end

-- Whether that member shows in the row of that name: `near` alone finds the nearest one, even in another row.
function heroes.inRow(member, name)
    if not shows{ member, near = name } then return false end
    local mark, label = bounds{ member, near = name }, bounds{ name }
    return math.abs((mark.y + mark.height / 2) - (label.y + label.height / 2)) < 56
end

-- Fails when a line-up mark of a picker's row on show runs into the row's check box; gives how many marks it saw.
function heroes.checkPickerMarks()
    local seen = 0
    for index = 1, count("WarriorListCellSelect") do
        local row = { "WarriorListCellSelect", index = index }
        local box = shows{ "m_pSelect", within = row } and bounds{ "m_pSelect", within = row }
        for _, mark in ipairs({ "m_pInFormation", "m_pInDriverFormation" }) do
            if box and shows{ mark, within = row } then
                local at = bounds{ mark, within = row }
                assert(at.x + at.width <= box.x or box.x + box.width <= at.x or at.y + at.height <= box.y
                    or box.y + box.height <= at.y, ("%s at %.0f, %.0f wide, runs into the check box at %.0f in row %d")
                    :format(mark, at.x, at.width, box.x, index))
                seen = seen + 1
            end
        end
    end
    return seen
end

-- Turns the line-up to that hero's page by its head in the strip.
function heroes.page(name)
    for _ = 1, 3 do
        if shows{ name, within = "FormationListView" } then break end
        local strip = bounds("FormationListView")
        drag(strip.x + 20, strip.y + strip.height / 2, strip.x + strip.width - 20, strip.y + strip.height / 2)
        wait(0.5)
    end
    tap{ name, within = "FormationListView" }
    waitFor{ name, within = "FormationWarriorInfoView" }
end

-- A line-up picker that `open` opens: it names itself with `title` at the top, above its list, its back button beside
-- the title with nothing over it; the button, like the back key, leads to `hero`'s page again without `request`.
function heroes.checkPicker(picker)
    picker.open()
    assert(shows(picker.title), "the picker has no title")
    local window, title, way = bounds("Game"), bounds(picker.title), bounds("onBack")
    local row = bounds{ "onSelectClick", index = 1, within = picker.view }
    assert(title.y > row.y + row.height and window.height - (title.y + title.height) < window.height / 6,
        "the title is not at the top")
    assert(way.x >= 0 and way.x + way.width < title.x, "the back button is not beside the title")
    equal(#over("onBack"), 0)
    shot(picker.shot)
    for _, leave in ipairs({ function() tap("onBack") end, back }) do
        leave()
        waitFor("FormationView")
        assert(not shows(picker.view), "the way back left the picker open")
        assert(shows{ picker.hero, within = "FormationWarriorInfoView" }, "back on another hero's page")
        assert(not lastRequest(picker.request), "the way back put something on")
        if leave ~= back then picker.open() end
    end
end

return heroes
