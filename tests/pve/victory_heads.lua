-- sizes: 720x1280 768x1024
-- The heads on a victory: a hero that rose a level says "LV UP" on his portrait and his gained experience at its foot,
-- each on its own place, neither over the other nor over his level or name.
local pve = require("pve")
login("Heads")
require("tutorial").finish()
-- A player above his heroes, whose levels may rise.
server.control("player", { user = { lv = 20, exp = 0 } })
post("logout Succeed")
login("Heads")
navigate(NAV.Pve)

local function apart(one, other)
    return one.x + one.width <= other.x or other.x + other.width <= one.x or one.y + one.height <= other.y
        or other.y + other.height <= one.y
end
local checked = 0
local function onResult()
    wait(1.5) -- the gained experience counts up, the level-up pops in

    for i = 1, count("'LV UP'") do
        local rose, gained = bounds{"'LV UP'", index = i}, bounds{"m_pExpAdd", near = { "'LV UP'", index = i }}
        assert(apart(rose, gained), ("LV UP at %.0f,%.0f lies over the experience at %.0f,%.0f"):format(rose.x,
            rose.y, gained.x, gained.y))
        for _, other in ipairs{ "m_pLevel", "m_pWarriorName" } do
            assert(apart(rose, bounds{other, near = { "'LV UP'", index = i }}), "LV UP lies over " .. other)
        end
        checked = checked + 1
    end
    if checked > 0 then shot("victory-heads") end
end
-- The first stage, again and again, until a hero rises.
for _ = 1, 20 do
    if checked > 0 then break end
    if not shows("onTouchExplore") then
        tap{"onExplore", near = "1. The Cold Hearth"}
        waitFor("onTouchExplore")
    end
    assert(pve.explore(onResult) ~= false, "the first stage is lost")
end
assert(checked > 0, "no hero rose a level")
