-- The covers of skills with long names, from one, two and three casters and from a gundam: every letter of the name
-- stays inside the cover's band, its words written across in lines, one under the other where one would not fit;
-- the casters' name plates never run into each other.
local battle = require("battle")
local field = require("field")
login()

-- Casters of "Rebirth Inferno", "Flame and Moon" with "Cinder Slash", and "Dawn Council"; the player's gundam has its own.
local casters = {}
for position, id in ipairs({ 401, 301, 302, 403, 404, 405 }) do
    casters[position] = { id = id, level = 60, strength = 7, position = position }
end
battle.start({ monsters = casters, seed = 10, map = 106 }, 1)
waitFor("BattleStart")
tap(320, 480)
while not shows("m_p1xLabel") do tap("m_px") end -- at its own pace, so that the cover can be pictured in time

local widest = {} -- the most lines that a cover of each kind wrote
local reads = {}  -- the most letters that each line of it held at once: its words read across
local pictured = false
local plates = 0 -- the most name plates on show at once, none running into another
waitUntil(function()
    while shows("m_pNextDialogButton") do tap("m_pNextDialogButton") end
    if shows("SkillCoverTwo") and not pictured then
        wait(1.3) -- most of its letters are on show then
        shot("cover-two")
        pictured = true
    end
    -- A caster's name over the far edge of the field stays whole as it pops up.
    for index = 1, count("Eldrin Starweaver") do
        local name, field = bounds{ "Eldrin Starweaver", index = index }, bounds("Battle")
        assert(name.x > field.x and name.x + name.width < field.x + field.width,
               ("the name reaches the edge at %.0f, %.0f wide"):format(name.x, name.width))
    end
    plates = math.max(plates, field.checkPlates())
    battle.checkNumbers()
    battle.checkFighters()
    for _, cover in ipairs(field.checkCoverNames()) do
        reads[cover.kind] = math.max(reads[cover.kind] or 0, cover.across)
        widest[cover.kind] = math.max(widest[cover.kind] or 0, cover.lines)
    end
    wait(0.05)
    return pictured and (widest.SkillCoverOne or 0) > 1 and (widest.SkillCoverTwo or 0) > 1 and (reads.SkillCoverThree or 0) > 1
        and (reads.SkillCoverGundam or 0) > 1 or shows("Win") or shows("Lose")
end, 400)
assert(pictured, "the two-caster cover was pictured")
assert(plates > 1, "name plates were on show side by side: " .. plates)
for _, kind in ipairs({ "SkillCoverOne", "SkillCoverTwo", "SkillCoverThree", "SkillCoverGundam" }) do
    assert((reads[kind] or 0) > 1, kind .. " wrote its words across: " .. tostring(reads[kind]))
end
-- "Dawn Council" and the gundam's name fit on one line; the others break between words.
for _, kind in ipairs({ "SkillCoverOne", "SkillCoverTwo" }) do
    assert((widest[kind] or 0) > 1, kind .. " wrote a long name in lines: " .. tostring(widest[kind]))
end
