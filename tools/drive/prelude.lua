-- The scenario functions that are built from others; docs/scenarios.md describes them all.

package.path = SOURCE_FOLDER .. "tests/support/?.lua;" .. package.path
json = require("cjson")

server = { advance = advance, control = control }
advance, control = nil, nil

function server.next(name, reply)
    local body = type(reply.body) == "table" and json.encode(reply.body) or reply.body
    server.control("next", { name = name, body = body, battle = reply.battle, status = reply.status, drop = reply.drop })
end

-- The navigation types by name, read from the game's own list.
NAV = {}
for line in io.lines(SOURCE_FOLDER .. "Classes/model/navigation/NavigationType.h") do
    local name, number = line:match("kNav(%w+) = (%d+)")
    if name then NAV[name] = tonumber(number) end
end

function requests()
    return server.control("requests")
end

function lastRequest(name)
    local sent = requests()
    for index = #sent, 1, -1 do
        if sent[index].name == name then return sent[index].args end
    end
end

function waitUntil(holds, seconds)
    for _ = 0, (seconds or 10) * 10 do
        if holds() then return end
        wait(0.1)
    end
    error("waitUntil: the time ran out", 0)
end

function equal(actual, expected)
    if actual ~= expected then error(("expected %q, got %q"):format(tostring(expected), tostring(actual)), 2) end
end

function skipSplash()
    while screen() == "Splash" do tap(320, 480) end
end

-- A name that begins with "Warden" is a well-equipped player; any other starts at level 1, with the tutorial.
function login(name)
    skipSplash()
    waitFor("enterGameCallBack")
    tap("EditBox")
    enter(name or "Warden")
    tap("enterGameCallBack")
    waitUntil(function() return screen() ~= "Login" end)
    wait(0.5)
    -- The day's announcements greet every start; the home screen opens them again.
    if shows("Announce") and not shows("DMessageBox") then
        tap{"closeCallBack", within = "Announce"}
        waitUntil(function() return not shows("Announce") end)
    end
end
