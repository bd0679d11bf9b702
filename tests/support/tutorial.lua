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

-- The headings of the screens and popups that a forced page lies over, which its guide must leave readable.
local HEADINGS = { "Victory", "Defeat", "Rewards", "Well Done!", "Level", "Level prize" }

local function overlaps(a, b)
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height
end

-- Fails when the guide of the page on show, the whole panel that frames his face and his words, lies over one of those
-- headings.
function tutorial.checkGuideClear()
    if not shows("m_pGuide") then return end
    local guide = bounds("m_pGuide")
    for _, heading in ipairs(HEADINGS) do
        if shows(heading) and overlaps(guide, bounds(heading)) then
            error(("the guide covers the heading %q"):format(heading), 3)
        end
    end
end

-- Taps the pointer of the forced page on show (its `buttonCallBack`, or the callback given), once it lies on the button
-- that the page asks the player to tap: the pointer's middle, where the step replays the touch, lies in the middle half
-- of the button, and the button's middle in the pointer.
function tutorial.press(target, pointer)
    pointer = pointer or "buttonCallBack"
    tutorial.checkGuideClear()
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
    tap("areaCallBack")
    tap("onTouchExplore")
    tutorial.said = {}
    waitUntil(function()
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
