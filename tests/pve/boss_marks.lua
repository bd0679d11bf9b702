-- The track of a stage whose battle is against a boss ends in that boss's own face: the wolf of Howling Thicket, the
-- golem of the Walking Wall, the slime king of the Glowing Hollow; a plain stage ends in crossed swords.
-- sizes: 720x1280 768x1024
login("Marks")
require("tutorial").finish()
server.control("player", { user = { mid = 301 } })
post("logout Succeed")
login("Marks")
navigate(NAV.Pve)

-- A stage of a chapter, from the chapter list, which lists the newest first.
local function openStage(chapter, stage)
    if not shows{"onExplore", near = stage} then
        if not shows("ChapterView") then tap("onTouchArrow") end
        waitFor("ChapterView")
        tap{"onTouchArrow", index = chapter}
    end
    -- The newest stage comes first; earlier ones lie further down.
    for _ = 1, 6 do
        if pcall(tap, { "onExplore", near = stage }) then break end
        drag(320, 320, 320, 560)
        wait(0.5)
    end
    waitFor("onTouchExplore")
    equal(text("m_mapName"), stage)
end

for _, stage in ipairs({
    { 2, "3. The Walking Wall", "golem" },
    { 3, "3. Howling Thicket", "wolf" },
    { 3, "6. The Glowing Hollow", "slime" },
}) do
    openStage(stage[1], stage[2])
    assert(shows("m_pBoss") and not shows("m_pFight"), stage[2] .. " ends in its boss")
    assert(bounds("m_pBossFace").width > 40, stage[2] .. " shows its boss's face")
    shot("boss-mark-" .. stage[3])
    back()
end
openStage(3, "2. Cutpurse Lane")
assert(shows("m_pFight") and not shows("m_pBoss"), "a plain stage ends in a fight")
