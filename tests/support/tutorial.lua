local tutorial = {}

-- The last step that leads a new player by the hand; the hints of later levels follow it.
tutorial.LAST_FORCED = 1060

-- Puts the player who logged in last past the steps that greet a new player, as if he had played them, and brings him
-- back in on the campaign screen. The new player's scenario plays them.
function tutorial.finish()
    local account = server.control("player", { rookie = { lastStep = tutorial.LAST_FORCED } }).account
    post("logout Succeed")
    login(account)
    waitUntil(function() return screen() == "HomeView" end)
    navigate(NAV.Pve)
end

local function middle(box)
    return box.x + box.width / 2, box.y + box.height / 2
end

local function describe(target)
    if type(target) ~= "table" then return tostring(target) end
    local words = { tostring(target[1]) }
    for key, value in pairs(target) do
        if key ~= 1 then words[#words + 1] = ("%s %s"):format(key, value) end
    end
    return table.concat(words, " ")
end

-- What a guide must leave in view: every text, and every picture that is read, such as an icon, a head or a badge; not
-- the backdrops, panels and frames that those lie on (a nine-slice, or a picture wider than three quarters of the window
-- or larger than an eighth of it), nor the figures and effects that move about (the bones of an armature) but for the
-- titles that they show (a picture of a line of letters: at least 120 points wide and three times as wide as high),
-- nor a speck less than 16 points a side.
local function isRead(thing, window)
    if thing.text ~= "" then return true end
    local width, height = thing.whole.width, thing.whole.height
    local title = width >= 120 and width >= 3 * height
    if thing.name:find("^NineSlice") or (thing.name:find(" bone ") and not title) then return false end
    return width >= 16 and height >= 16 and width <= window.width * 3 / 4
        and width * height <= window.width * window.height / 8
end

-- The room that the guide's words keep inside his panel, whose frame is drawn that wide.
local FRAME = 16

-- The height of the design area, in points.
local DESIGN_HEIGHT = 960

-- The hand that points at the button, without its ring, which lies about the button itself.
local HAND = { "piece1", within = "m_pAwContainer" }

-- What the guide of the page on show covers: his panel, which frames his face and his words, over a text or a picture
-- of the screen, the bars or the popups under the page, or his hand over a text; what of the page lies over his panel;
-- and his words within 16 points of its edges; apart from what he points at (a target, if given: what lies in it, or
-- has its middle there) and what `spared` lists: texts, and targets in which what has its middle is spared.
local function coveredByGuide(pointed, spared)
    local window, covered = bounds("Game"), {}
    local spot = pointed and bounds(pointed)
    local function isPointedAt(thing)
        local x, y = thing.x + thing.width / 2, thing.y + thing.height / 2
        return spot and x >= spot.x and x <= spot.x + spot.width and y >= spot.y and y <= spot.y + spot.height
    end
    -- A text that `spared` names, or a text or picture whose middle lies in a target that it names.
    local function isSpared(thing)
        local x, y = thing.x + thing.width / 2, thing.y + thing.height / 2
        for _, entry in ipairs(spared or {}) do
            if type(entry) == "table" and shows(entry) then
                local box = bounds(entry)
                if x >= box.x and x <= box.x + box.width and y >= box.y and y <= box.y + box.height then return true end
            elseif thing.text == entry then
                return true
            end
        end
        return false
    end
    local function check(part, name, textsOnly)
        for _, thing in ipairs(beneath(part, pointed)) do
            local counts = isRead(thing, window) and (thing.text ~= "" or not textsOnly)
            if counts and not isPointedAt(thing) and not isSpared(thing) then
                covered[#covered + 1] = ("%s covers %s%s at %.0f,%.0f %.0fx%.0f"):format(name, thing.name,
                    thing.text ~= "" and "" or " (a picture)", thing.x, thing.y, thing.width, thing.height)
            end
        end
    end
    check("m_pGuide", "the guide's panel")
    -- Nor does his panel lie across the frame of a popup on show, or of a panel in it: he stands inside it, clear of
    -- its frame, or over the whole of it.
    local panel, popups = bounds("m_pGuide"), {}
    for _, child in ipairs(children()) do
        if not child.screen then popups[child.name] = true end
    end
    for _, thing in ipairs(beneath("m_pGuide", pointed)) do
        local frameOf = thing.name:match("^NineSlice in (.+)$")
        if popups[frameOf] then
            local inside = panel.x >= thing.x + FRAME and panel.y >= thing.y + FRAME
                and panel.x + panel.width <= thing.x + thing.width - FRAME
                and panel.y + panel.height <= thing.y + thing.height - FRAME
            local whole = thing.x >= panel.x and thing.y >= panel.y and thing.x + thing.width <= panel.x + panel.width
                and thing.y + thing.height <= panel.y + panel.height
            if not inside and not whole then
                covered[#covered + 1] = ("the guide's panel lies across the frame of %s at %.0f,%.0f %.0fx%.0f"):format(
                    thing.name, thing.x, thing.y, thing.width, thing.height)
            end
        end
    end
    if shows(HAND) then check(HAND, "the guide's hand", true) end
    -- Where his hand and its ring are on show, they are the one place lit: no glow of the screen that leads the way
    -- lies on anything but what he points at.
    for index = 1, shows("m_pAwContainer") and count("guidingGlow") or 0 do
        local glow = bounds{"guidingGlow", index = index}
        if not isPointedAt(glow) then
            covered[#covered + 1] = ("a glow lies at %.0f,%.0f %.0fx%.0f, on no button that the page points at"):format(
                glow.x, glow.y, glow.width, glow.height)
        end
    end
    -- Nothing of the page lies over his panel, but the hand and what he points at.
    for _, thing in ipairs(over("m_pGuide", pointed)) do
        if isRead(thing, window) and not isPointedAt(thing) and not thing.name:find(" bone ") then
            covered[#covered + 1] = ("%s lies over the guide's panel at %.0f,%.0f %.0fx%.0f"):format(thing.name, thing.x,
                thing.y, thing.width, thing.height)
        end
    end
    -- He stands in the design area, in the middle of a taller window, whose border covers the rest.
    local bottom = math.max(0, (window.height - DESIGN_HEIGHT) / 2)
    if panel.y < bottom - 1 or panel.y + panel.height > bottom + DESIGN_HEIGHT + 1 then
        covered[#covered + 1] = ("the guide's panel at %.0f,%.0f lies partly under the window's border"):format(
            panel.x, panel.y)
    end
    -- His words keep clear of the panel's frame.
    for _, class in ipairs{"TtfLabel", "RichLabel"} do
        for index = 1, count{class, within = "m_pGuide"} do
            local words = bounds{class, within = "m_pGuide", index = index}
            local room = math.min(words.x - panel.x, words.y - panel.y, panel.x + panel.width - words.x - words.width,
                panel.y + panel.height - words.y - words.height)
            if room < FRAME then
                covered[#covered + 1] = ("%q lies %.0f points from the edge of the guide's panel"):format(
                    text{class, within = "m_pGuide", index = index}, room)
            end
        end
    end
    return covered
end

-- Fails when the guide of the page on show still covers something (as above) once the screen under it has had three
-- seconds to settle, as a page that comes with the screen's own arrival may lie over it for a moment.
function tutorial.checkGuideClear(pointed, spared)
    if not shows("m_pGuide") then return end
    local covered
    for _ = 1, 30 do
        covered = coveredByGuide(pointed, spared)
        if #covered == 0 then return end
        wait(0.1)
    end
    error(("the page %q:\n  %s"):format(text("m_pContent"), table.concat(covered, "\n  ")), 3)
end

-- Fails when the guide of the page on show moves within `seconds` (by default two beats of the pointing hand): he
-- takes one place, clear, and keeps it, whatever comes and goes around what he points at.
function tutorial.checkGuideStays(seconds)
    local first = bounds("m_pGuide")
    for _ = 1, math.floor((seconds or 2.5) * 10) do
        wait(0.1)
        local now = bounds("m_pGuide")
        if math.abs(now.x - first.x) > 1 or math.abs(now.y - first.y) > 1 then
            error(("the guide of the page %q moved from %.0f,%.0f to %.0f,%.0f"):format(text("m_pContent"), first.x,
                first.y, now.x, now.y), 2)
        end
    end
end

-- In the strip of the party's heads every side of a head has a neighbour: the hand that points at the third lies over
-- the level at which the fourth place opens.
tutorial.BESIDE_THIRD_HEAD = { "6" }

-- The level-up popup fills the window at every size, so that its guide lies over something wherever he stands: the
-- least is its title, its ribbon and the level's number, which his words repeat.
tutorial.OVER_LEVEL_UP = { "Level", "2", { "m_pEffectNode", within = "UserLevelup" }, { "Well Done!", within = "UserLevelup" } }

-- Taps the page on show that asks for a tap anywhere, once its guide is clear.
function tutorial.area(spared)
    tutorial.checkGuideClear(nil, spared)
    tap("areaCallBack")
end

-- Where the target stands once it has stopped moving, as a popup that comes in grows into its place: within three
-- seconds.
local function atRest(target)
    local last = bounds(target)
    for _ = 1, 30 do
        wait(0.1)
        local now = bounds(target)
        if now.x == last.x and now.y == last.y and now.width == last.width and now.height == last.height then
            return now
        end
        last = now
    end
    return last
end

-- Taps the pointer of the forced page on show (its `buttonCallBack`, or the callback given), once it lies on the button
-- that the page asks the player to tap, and its guide is clear of the screen but for the texts `spared` lists: the
-- pointer's middle, where the step replays the touch, lies in the middle half of the button, and the button's middle in
-- the pointer.
function tutorial.press(target, pointer, spared)
    pointer = pointer or "buttonCallBack"
    tutorial.checkGuideClear(target, spared)
    local spot, button = bounds(pointer), atRest(target)
    local x, y = middle(spot)
    local buttonX, buttonY = middle(button)
    local onButton = math.abs(x - buttonX) <= button.width / 4 and math.abs(y - buttonY) <= button.height / 4
    local holdsButton = math.abs(buttonX - x) <= spot.width / 2 and math.abs(buttonY - y) <= spot.height / 2
    if not (onButton and holdsButton) then
        error(("the page's pointer at %g,%g misses %s at %g,%g %gx%g"):format(x, y, describe(target), button.x,
            button.y, button.width, button.height), 2)
    end
    tap(pointer)
end

-- Moves the battle's talk on by a tap on the field below it, clear of its box and of the stage's buttons, and fails
-- unless the line on show changed or the talk ended. Gives the line that was on show.
function tutorial.tapField()
    local talk = { "RichLabel", within = "StoryTalk" }
    local said, field = text(talk), bounds("Battle")
    tap(field.x + field.width / 2, field.y + field.height * 0.45)
    if shows(talk) and text(talk) == said then error(("a tap on the field left the talk on %q"):format(said), 2) end
    return said
end

-- Plays the guided first stage from the home screen to its settlement, handing `look` (if given) "explore" on the
-- stage's road and "settlement" at its end.
function tutorial.firstStage(look)
    look = look or function() end
    waitFor("m_pAwContainer")
    look("home-pointer")
    tutorial.press("menu1")
    tutorial.press("nav3")
    tutorial.press{"onExplore", near = "1. The Cold Hearth"}
    tutorial.press("onTouchExplore")
    wait(5)
    look("explore")
    tutorial.area()
    tap("onTouchExplore")
    tutorial.said = {}
    local battle = require("battle")
    battle.checkFighters(true)
    waitUntil(function()
        battle.checkFighters()
        if shows("BattleStart") then tap(320, 480) end
        if shows("m_pNextDialogButton") then table.insert(tutorial.said, tutorial.tapField()) end
        return shows("Win") or shows("Lose")
    end, 120)
    tap(320, 480)
    waitFor("buttonCallBack")
    look("settlement")
end

return tutorial
