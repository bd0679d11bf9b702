-- sizes: 720x1280 768x1024
-- Each of the home screen's upper main buttons opens its cluster of entries clear of the hero's name plate and of the
-- captions of the buttons beside it.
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
local plate = bounds("m_pGrade")
for _, case in ipairs{ { 1, { 2 } }, { 2, { 1, 3 } }, { 3, { 2 } } } do
    local id, neighbours = case[1], case[2]
    tap("menu" .. id)
    wait(0.5)
    local cluster = bounds("backdrop" .. id)
    assert(apart(cluster, plate), ("menu %d opens over the hero's name plate"):format(id))
    for _, other in ipairs(neighbours) do
        assert(apart(cluster, caption(other)), ("menu %d opens over the caption of menu %d"):format(id, other))
    end
    if id == 2 then shot("arena-menu") end
    tap("menu" .. id)
end
