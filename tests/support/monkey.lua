-- Random taps, drags and back keys over whatever screens the buttons lead to, from a fixed seed.
local monkey = {}

local HOME = "HomeView"
-- Home holds about as many objects each time, give or take the hero on show, whose armature may have some hundred
-- parts more or fewer; and a screen's first visit leaves what it filled its model and caches with, some seven hundred
-- to nine hundred objects for each screen reached. A screen that is never freed holds far more, and more on each
-- visit, which no number of screens reached accounts for.
local SPARE_SHARE = 0.03
local SPARE_PER_SCREEN = 1000

-- Logs in, through faults too: a message that a damaged reply brought up is answered, and the login tried again.
local function logIn()
    for _ = 1, 30 do
        if screen() ~= "Login" and screen() ~= "Splash" then return end
        if pcall(login) then return end
        for _, button in ipairs(buttons()) do
            if button.name:find("DMessageBox") then
                tap(button.x, button.y)
                break
            end
        end
        wait(0.5)
    end
    error("no login in thirty tries:\n" .. tree(), 0)
end

local function buttonNames()
    local names = {}
    for _, button in ipairs(buttons()) do names[#names + 1] = button.name end
    return table.concat(names, "\n")
end

-- How often each button was tapped: the less, the likelier it is next, so that the player goes ever deeper.
local tapped = {}

local function tapSomething()
    local list = buttons()
    if #list == 0 or math.random() < 0.15 then return tap(math.random(0, 640), math.random(0, 960)) end
    local total = 0
    for _, button in ipairs(list) do total = total + 1 / (1 + (tapped[button.name] or 0)) end
    local pick = math.random() * total
    for _, button in ipairs(list) do
        pick = pick - 1 / (1 + (tapped[button.name] or 0))
        if pick <= 0 or button == list[#list] then
            tapped[button.name] = (tapped[button.name] or 0) + 1
            return tap(button.x, button.y)
        end
    end
end

local function dragSomewhere()
    local x, y = math.random(40, 600), math.random(80, 880)
    local dx, dy = 0, 0
    if math.random() < 0.5 then dx = math.random(-400, 400) else dy = math.random(-500, 500) end
    drag(x, y, math.max(0, math.min(640, x + dx)), math.max(0, math.min(960, y + dy)))
end

-- Back keys until the home screen shows and a further one changes nothing. Where the back key changes nothing, one of
-- the buttons must be a way out. No screen may keep the player.
function monkey.goHome()
    local before
    for _ = 1, 40 do
        if screen() == "Login" or screen() == "Splash" then logIn() end
        local now = buttonNames()
        if now == before then
            if screen() == HOME then return end
            tapSomething()
            pcall(enter, "Monkey")
        end
        before = buttonNames()
        back()
        wait(0.3)
    end
    error(("neither the back key nor a button leads home from %s:\n%s"):format(screen(), tree()), 0)
end

-- How often each screen was on show before an input.
local seen = {}

-- One random input; a text dialog that it opened gets a name.
function monkey.act()
    seen[screen()] = (seen[screen()] or 0) + 1
    local roll = math.random()
    if roll < 0.75 then
        tapSomething()
    elseif roll < 0.9 then
        dragSomewhere()
    else
        back()
    end
    if pcall(enter, "Monkey") then wait(0.2) end
    if screen() == "Login" then logIn() end
end

-- `inputs` random inputs from `seed`, going home every `every` of them and after the last, with one reply in
-- `faultEvery` dropped or mangled unless it is 0. The game objects must come back to about their number at the start
-- each time. A run of no input fails.
function monkey.run(seed, inputs, every, faultEvery)
    if not (inputs and inputs >= 1) then error(("no input to play: %s inputs"):format(tostring(inputs)), 0) end
    math.randomseed(seed)
    server.control("chaos", { every = faultEvery, seed = seed })
    logIn()
    monkey.goHome()
    clearCaches()
    local start = stats().objects
    for done = 1, inputs do
        monkey.act()
        if done % every == 0 or done == inputs then
            monkey.goHome()
            clearCaches()
            local objects, reached = stats().objects, 0
            for name in pairs(seen) do
                if name ~= HOME then reached = reached + 1 end
            end
            if objects > start * (1 + SPARE_SHARE) + reached * SPARE_PER_SCREEN then
                error(("%d game objects after %d inputs, %d at the start, %d screens reached"):format(objects, done,
                    start, reached), 0)
            end
            print(("home after %d inputs: %d game objects, %d at the start"):format(done, objects, start))
            -- The replies of the login meet the faults too.
            if faultEvery > 0 then
                post("logout Succeed")
                logIn()
                monkey.goHome()
            end
        end
    end
    local lines = {}
    for name, times in pairs(seen) do lines[#lines + 1] = ("%s %d"):format(name, times) end
    table.sort(lines)
    print("screens: " .. table.concat(lines, ", "))
end

return monkey
