-- sizes: 720x1280 768x1024
-- Each of the home screen's main buttons opens its cluster of entries clear of the hero's name plate, of the other main
-- buttons and their captions and of the "More" button, its entries clear of each other, at every level at which an
-- entry joins a menu; a grey entry says at what level it opens.
login()
require("tutorial").finish()

-- The entries of each menu, by navigation type, with the level from which each is on show.
local MENUS = {
    [1] = { { 3, 1 }, { 5, 1 }, { 7, 5 }, { 35, 20 } },
    [2] = { { 12, 1 }, { 18, 1 }, { 19, 1 }, { 29, 10 } },
    [3] = { { 40, 1 }, { 41, 1 } },
    [4] = { { 9, 1 }, { 11, 1 }, { 33, 5 }, { 54, 15 } },
    [6] = { { 21, 1 }, { 8, 1 }, { 10, 1 }, { 50, 10 } },
    [7] = { { 30, 1 }, { 32, 1 }, { 31, 10 }, { 51, 10 } },
}
local ORDER = { 1, 2, 3, 4, 6, 7 }

local function apart(a, b)
    return a.x + a.width <= b.x or b.x + b.width <= a.x or a.y + a.height <= b.y or b.y + b.height <= a.y
end
local function describe(box)
    return ("%.0f,%.0f %.0fx%.0f"):format(box.x, box.y, box.width, box.height)
end
-- What a main button draws in its 200x180 box: the star that holds its picture, and the ribbon of its caption below.
local function drawn(id)
    local box = bounds("menu" .. id)
    return {
        star = { x = box.x + 26, y = box.y + 30, width = 148, height = 148 },
        caption = { x = box.x + 22, y = box.y + 14, width = 156, height = 32 },
    }
end

local function playAt(level)
    server.control("player", { user = { lv = level }, rookie = { lastStep = 2000 } })
    post("logout Succeed")
    login()
    navigate(NAV.Home)
    wait(0.5)
    local plate, more = bounds("m_pGrade"), bounds("m_pToggleMenuItem")
    for _, id in ipairs(ORDER) do
        -- Opened by a tap on its caption, which the cluster may then cover.
        local ribbon = drawn(id).caption
        tap(ribbon.x + ribbon.width / 2, ribbon.y + ribbon.height / 2)
        wait(0.5)
        local cluster = bounds("backdrop" .. id)
        local where = ("at level %d menu %d (%s)"):format(level, id, describe(cluster))
        assert(apart(cluster, plate), where .. " opens over the hero's name plate")
        assert(apart(cluster, more), where .. " opens over the More button")
        for _, other in ipairs(ORDER) do
            if other ~= id then
                for part, box in pairs(drawn(other)) do
                    assert(apart(cluster, box), ("%s opens over the %s of menu %d"):format(where, part, other))
                end
            end
        end
        local entries = {}
        for _, entry in ipairs(MENUS[id]) do
            local name, from = "nav" .. entry[1], entry[2]
            equal(shows(name), level >= from)
            if level >= from then entries[#entries + 1] = { name = name, box = bounds(name) } end
        end
        for index, entry in ipairs(entries) do
            local box = entry.box
            assert(box.x >= cluster.x and box.y >= cluster.y and box.x + box.width <= cluster.x + cluster.width
                and box.y + box.height <= cluster.y + cluster.height, ("%s: %s lies outside it"):format(where, entry.name))
            for later = index + 1, #entries do
                later = entries[later]
                assert(apart(box, later.box), ("%s: %s and %s overlap"):format(where, entry.name, later.name))
            end
        end
        if level == 10 and id == 1 then shot("adventure-menu-three") end
        if level == 20 and id == 2 then shot("arena-menu") end
        if level == 20 and id == 7 then shot("guild-menu") end
        back()
        assert(not shows("backdrop" .. id), where .. " closes")
    end
end
for _, level in ipairs { 1, 5, 10, 15, 20 } do playAt(level) end

-- At level 11 the grey entries take their taps to say when they open.
server.control("player", { user = { lv = 11 } })
post("logout Succeed")
login()
navigate(NAV.Home)
wait(0.5)
for _, case in ipairs { { 1, "nav7", 20 }, { 2, "nav18", 15 }, { 2, "nav19", 12 }, { 4, "nav33", 18 }, { 7, "nav30", 16 } } do
    local menu, entry, level = case[1], case[2], case[3]
    tap("menu" .. menu)
    wait(0.5)
    assert(enabled(entry) and not ready(entry), entry .. " looks shut")
    tap(entry)
    waitFor(("Reach level %d to open this."):format(level))
    back()
    wait(3.5)
end
