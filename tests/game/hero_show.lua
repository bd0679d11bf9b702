-- sizes: 720x1280 768x1024
-- The home screen's hero show turns from one hero to the next by itself; all through the turn its plate names the
-- hero whose figure stands nearer the middle, so that the figure and its name change together.
login("Novice")
require("tutorial").finish()
navigate(NAV.Home)
waitUntil(function() return count("viewCallback") == 1 end)
local first = text("m_pName")
local rest = bounds("viewCallback")
local middle = rest.x + rest.width / 2
local function offMiddle(index)
    local box = bounds{ "viewCallback", index = index }
    return math.abs(box.x + box.width / 2 - middle)
end
-- Frame by frame through the turn: the leaving figure is the left one.
for _ = 1, 600 do
    if count("viewCallback") == 2 then break end
    wait(1 / 60)
end
local second, checked = nil, 0
while count("viewCallback") == 2 do
    local leaving, coming = offMiddle(1), offMiddle(2)
    -- Near halfway either name may stand.
    if math.abs(leaving - coming) > 20 then
        local shown = text("m_pName")
        if leaving < coming then
            equal(shown, first)
        else
            assert(shown ~= first, "the plate still names the hero who left")
            second = second or shown
            equal(shown, second)
        end
        checked = checked + 1
    end
    wait(1 / 60)
end
assert(checked >= 4 and second, "the turn was not seen")
equal(text("m_pName"), second)
wait(0.5)
shot("hero-show-turned")

-- A hero who joins the line-up while the show rests on another page: the plate names the figure still on show, which
-- a tap on it opens.
request("Formation", "join", { wid = 101, id = 103 })
waitUntil(function() return count("viewCallback") == 1 end)
local named = text("m_pName")
local figure, plate = bounds("viewCallback"), bounds("m_pName")
local plateMiddle = plate.x + plate.width / 2
assert(plate.y < figure.y + figure.height / 2 and plateMiddle > figure.x and plateMiddle < figure.x + figure.width,
    "the plate stands under the figure")
shot("hero-show-joined")
tap("viewCallback")
waitUntil(function() return screen() == "Formation" end)
waitFor{ named, within = "FormationView" }
equal(text{ "m_pName", within = "FormationView" }, named)
