-- sizes: 720x1280 768x1024
-- Each of the home screen's main buttons opens its cluster of entries clear of the hero's name plate, of the captions
-- of the other main buttons and of the "More" button; a grey entry says at what level it opens.
login()
require("tutorial").finish()
navigate(NAV.Home)
wait(0.5)
local function apart(a, b)
    return a.x + a.width <= b.x or b.x + b.width <= a.x or a.y + a.height <= b.y or b.y + b.height <= a.y
end
-- A main button's caption, which its picture holds in its lowest fifth, on its ribbon.
local function caption(id)
    local box = bounds("menu" .. id)
    return { x = box.x + 40, y = box.y + 16, width = box.width - 80, height = 28 }
end
-- A tap on the button's caption opens and closes it: its cluster may lie over the middle of the button.
local function toggle(id)
    local ribbon = caption(id)
    tap(ribbon.x + ribbon.width / 2, ribbon.y + ribbon.height / 2)
    wait(0.5)
end
local menus = { 1, 2, 3, 4, 6, 7 }
local plate, more = bounds("m_pGrade"), bounds("m_pToggleMenuItem")
for _, id in ipairs(menus) do
    toggle(id)
    local cluster = bounds("backdrop" .. id)
    assert(cluster.width > 0, ("menu %d opens"):format(id))
    assert(apart(cluster, plate), ("menu %d opens over the hero's name plate"):format(id))
    assert(apart(cluster, more), ("menu %d opens over the More button"):format(id))
    for _, other in ipairs(menus) do
        if other ~= id then
            assert(apart(cluster, caption(other)), ("menu %d opens over the caption of menu %d"):format(id, other))
        end
    end
    if id == 2 then shot("arena-menu") end
    if id == 7 then shot("guild-menu") end
    toggle(id)
    assert(not shows("backdrop" .. id), ("menu %d closes"):format(id))
end

-- At level 11 the grey entries take their taps to say when they open.
server.control("player", { user = { lv = 11 } })
post("logout Succeed")
login()
navigate(NAV.Home)
wait(0.5)
for _, case in ipairs{ { 1, "nav7", 20 }, { 2, "nav18", 15 }, { 2, "nav19", 12 }, { 4, "nav33", 18 }, { 7, "nav30", 16 } } do
    local menu, entry, level = case[1], case[2], case[3]
    toggle(menu)
    assert(enabled(entry) and not ready(entry), entry .. " looks shut")
    tap(entry)
    waitFor(("Reach level %d to open this."):format(level))
    toggle(menu)
    wait(3.5)
end
