-- A new player plays the first chapter by taps, hears its closing story, and finds the next chapter open; all of it
-- is still there after logging in again. The second chapter ends with a word on the movies.
local pve = require("pve")
pve.start("Rookie")

equal(text("m_ChapterName"), "Hearthwood")
equal(text("m_mapName"), "1. The Cold Hearth")
local badge, name = bounds("m_bNewMap"), bounds("m_mapName")
assert(badge.x + badge.width <= name.x, "the new stage's badge keeps clear of its name")
tap("onExplore")
equal(text("m_pLblPlan"), "0/80")
pve.explore()
equal(text("m_pLblPlan"), "2/80")
pve.explore(pve.checkHeads)

local runs = pve.playChapter(40)
assert(runs >= 20, "the chapter takes its steps: " .. runs)
equal(server.control("player").user.mid, 106)

-- The story battle of the finished chapter, which the champions lose.
assert(shows("Battle"), "the story battle plays")
assert(shows("The Three Champions") and shows("The Hollow King"), "its two sides")
pve.watchStory()

-- The story of the finished chapter, line by line, on the last stage.
equal(text("m_mapName"), "6. The Glowing Hollow")
local lines = {}
while shows("m_pNextDialogButton") do
    lines[#lines + 1] = text("StoryTalk")
    tap("m_pNextDialogButton")
end
equal(#lines, 4)
assert(lines[2]:find("Hollow King"), lines[2])

-- The first chapter opens the hero trials, whose notice, behind the last run's awards, leads to their chapter list.
pve.closePopups()
waitFor("PveHeroOpen")
assert(text("m_pContent"):find("Hero Trials are open"), text("m_pContent"))
tap("goCallBack")
pve.closePopups()
equal(text("m_ChapterName"), "Hearthwood")
equal(count("m_ChapterName"), 1)
tap("changePveTypeCallBack")

-- Then the chapter list, newest first.
assert(shows("ChapterView"))
equal(text{"m_ChapterName", index = 1}, "Rustleaf Pass")
equal(text{"m_ChapterName", index = 2}, "Hearthwood")
tap{"onTouchArrow", index = 1}
equal(text("m_mapName"), "1. Burnt Granary")

-- The stage list of the first chapter keeps its stars and offers the story again.
back()
assert(shows("ChapterView"))
tap{"onTouchArrow", index = 2}
assert(count("onRush") >= 2, "won stages can be swept")
assert(enabled("rewardCallBack"), "every stage has three stars")
local gems = server.control("player").user.point
tap("rewardCallBack")
pve.closePopups()
assert(not shows("rewardCallBack"), "the all-star reward is collected")
equal(server.control("player").user.point, gems + 60)
assert(enabled("replayCallBack"), "the story can be replayed")
tap("replayCallBack")
assert(shows("Battle"), "the story battle comes first")
pve.watchStory()
assert(shows("m_pNextDialogButton"))
back()
assert(shows("m_pNextDialogButton"))
while shows("m_pNextDialogButton") do tap("m_pNextDialogButton") end

-- The second chapter's fourth stage stops a player who rushes on. The loss's hint leads back to the stages, where
-- wins of the stage before raise the heroes' levels until the wall falls.
back()
tap{"onTouchArrow", index = 1}
local function followHint(won)
    if won then return false end
    waitFor("m_pButtonNormal")
    equal(text("m_pLabelNormal"), "Win earlier stages again to level up your heroes.")
    tap("m_pButtonNormal")
    waitFor("MapView")
    return true
end
local lost = false
for _ = 1, 40 do
    if shows("onTouchExplore") then
        lost = pve.explore(followHint) == false
        if lost then break end
    else
        tap("onExplore")
    end
end
assert(lost, "a battle of the second chapter is lost")
equal(server.control("player").user.mid, 203)
local level = server.control("player").user.lv
for _ = 1, 6 do
    tap{"onExplore", near = "3. The Walking Wall"}
    repeat until pve.explore() ~= nil
    back()
end
assert(server.control("player").user.lv > level, "the replays raised the level")
tap{"onExplore", near = "4. Wolfpen Gully"}
local won
repeat won = pve.explore() until won ~= nil
assert(won, "the wall falls after levelling")

-- Its last two stages stop a player who rushes on as well: after each loss, wins of the stage before raise the heroes'
-- levels, a day passing when that stage's runs are used up, until the stage falls.
local function winByLevelling(stage, earlier)
    local losses = 0
    while true do
        if not shows{"onExplore", near = stage} then navigate(NAV.Pve) end
        tap{"onExplore", near = stage}
        local won
        repeat won = pve.explore(followHint) until won ~= nil
        if won then return losses end
        losses = losses + 1
        assert(losses <= 8, stage .. " falls after levelling")
        for _ = 1, 4 do
            if tonumber(text{"m_haveTimes", near = earlier}) < 5 then
                server.advance(24 * 3600)
                navigate(NAV.Pve)
            end
            tap{"onExplore", near = earlier}
            repeat until pve.explore() ~= nil
            back()
        end
    end
end
local early = winByLevelling("5. Early Winter", "4. Wolfpen Gully")
local gate = winByLevelling("6. Horned Gate", "5. Early Winter")
assert(early > 0 and gate > 0, "a player who rushes on loses both: " .. early .. ", " .. gate)

-- After the second chapter's story the game tells of the chapters' movies.
pve.playChapter(60)
pve.watchStory()
while shows("m_pNextDialogButton") do tap("m_pNextDialogButton") end
pve.closePopups()
waitFor("WatchMovieTips")
tap{"closeCallBack", within = "WatchMovieTips"}
equal(text{"m_ChapterName", index = 1}, "The Drowned Barrows")

post("logout Succeed")
login("Rookie")
navigate(NAV.Pve)
equal(text("m_ChapterName"), "The Drowned Barrows") -- where the player left off
equal(text{"m_mapName", index = 1}, "1. Sunken Causeway")
