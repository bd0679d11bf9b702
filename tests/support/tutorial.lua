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
-- or larger than an eighth of it), nor the figures and effects that move about (the bones of an armature), nor a speck
-- less than 16 points a side.
local function isRead(thing, window)
    if thing.text ~= "" then return true end
    if thing.name:find("^NineSlice") or thing.name:find(" bone ") then return false end
    local width, height = thing.whole.width, thing.whole.height
    return width >= 16 and height >= 16 and width <= window.width * 3 / 4
        and width * height <= window.width * window.height / 8
end

-- How far in from the edges of the guide's panel its frame reaches.
local FRAME = 12

-- The hand that points at the button, without its ring, which lies about the button itself.
local HAND = { "piece1", within = "m_pAwContainer" }

-- What the guide of the page on show covers: his panel, which frames his face and his words, over a text or a picture
-- of the screen, the bars or the popups under the page, or his hand over a text; apart from what he points at (a
-- target, if given: what lies in it, or has its middle there) and the texts that `spared` lists.
local function coveredByGuide(pointed, spared)
    local window, covered = bounds("Game"), {}
    local spot = pointed and bounds(pointed)
    local function isPointedAt(thing)
        local x, y = thing.x + thing.width / 2, thing.y + thing.height / 2
        return spot and x >= spot.x and x <= spot.x + spot.width and y >= spot.y and y <= spot.y + spot.height
    end
    local function isSpared(thing)
        for _, text in ipairs(spared or {}) do
            if thing.text == text then return true end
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
    if shows(HAND) then check(HAND, "the guide's hand", true) end
    -- His words keep off the panel's frame.
    local panel, words = bounds("m_pGuide"), bounds{ "m_pContent", within = "m_pGuide" }
    if words.x < panel.x + FRAME or words.y < panel.y + FRAME or words.x + words.width > panel.x + panel.width - FRAME
        or words.y + words.height > panel.y + panel.height - FRAME then
        covered[#covered + 1] = ("the guide's words at %.0f,%.0f %.0fx%.0f lie on his panel's frame"):format(words.x,
            words.y, words.width, words.height)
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

-- In the strip of the party's heads every side of a head has a neighbour: the hand that points at the third lies over
-- the level at which the fourth place opens.
tutorial.BESIDE_THIRD_HEAD = { "6" }

-- Taps the page on show that asks for a tap anywhere, once its guide is clear.
function tutorial.area(spared)
    tutorial.checkGuideClear(nil, spared)
    tap("areaCallBack")
end

-- Taps the pointer of the forced page on show (its `buttonCallBack`, or the callback given), once it lies on the button
-- that the page asks the player to tap, and its guide is clear of the screen but for the texts `spared` lists: the
-- pointer's middle, where the step replays the touch, lies in the middle half of the button, and the button's middle in
-- the pointer.
function tutorial.press(target, pointer, spared)
    pointer = pointer or "buttonCallBack"
    tutorial.checkGuideClear(target, spared)
    local spot, button = bounds(pointer), bounds(target)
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
        if shows("m_pNextDialogButton") then
            table.insert(tutorial.said, text{"RichLabel", within = "StoryTalk"})
            tap("m_pNextDialogButton")
        end
        return shows("Win") or shows("Lose")
    end, 120)
    tap(320, 480)
    waitFor("buttonCallBack")
    look("settlement")
end

return tutorial
