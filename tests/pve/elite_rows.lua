-- sizes: 720x1280 768x1024
-- A chapter's elite stages, whose battles are against a boss of the road, wear the elite colour and say "Elite" under
-- their drop; no other row does, so that the colour never reads as a row that the player chose.
login("Elites")
require("tutorial").finish()
server.control("player", { user = { mid = 301 } })
post("logout Succeed")
login("Elites")
navigate(NAV.Pve)
if not shows("ChapterView") then tap("onTouchArrow") end
waitFor("ChapterView")
tap{"onTouchArrow", index = 2}
waitFor{"onExplore", near = "5. Early Winter"}

local function inside(inner, outer)
    return inner.x >= outer.x and inner.y >= outer.y and inner.x + inner.width <= outer.x + outer.width
        and inner.y + inner.height <= outer.y + outer.height
end
-- Whether an "Elite" on show lies in the row of that stage: under its name, by its drop, within the row's height.
local function marked(stage)
    local name = bounds(stage)
    for i = 1, count("Elite") do
        local tag = bounds{"Elite", index = i}
        if tag.x + tag.width < name.x and tag.y < name.y and tag.y > name.y - 110 then return true end
    end
    return false
end
-- The newest stages of Rustleaf Pass lie in view: 6. Horned Gate (boss), 5. Early Winter (elite), 4. Wolfpen Gully.
assert(marked("5. Early Winter"), "the elite stage says so")
assert(not marked("4. Wolfpen Gully") and not marked("6. Horned Gate"), "a stage that is not elite says it is")
assert(inside(bounds{"Elite", near = "5. Early Winter"}, bounds{"m_pEliteMark", near = "5. Early Winter"}),
    "the word keeps inside its tag")
equal(#over{"Elite", near = "5. Early Winter"}, 0)
shot("elite-rows")
-- Further down, 3. The Walking Wall is elite too, and 2. Archers' Ledge is not.
drag(320, 300, 320, 700)
wait(0.5)
assert(marked("3. The Walking Wall") and not marked("2. Archers' Ledge"), "the elite marks of the rows further down")
shot("elite-rows-down")
