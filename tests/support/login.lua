-- What the scenarios of the login share.
local helpers = {}

-- How often that request has been sent.
function helpers.sent(name)
    local times = 0
    for _, request in ipairs(requests()) do times = times + (request.name == name and 1 or 0) end
    return times
end

-- The server's state of the player who logged in last.
function helpers.player()
    return server.control("player")
end

function helpers.typeName(name)
    tap("EditBox")
    enter(name)
end

-- In the stand-in account's dialog.
function helpers.signIn(name)
    helpers.typeName(name)
    tap("Sign in")
end

function helpers.enterGame()
    tap("enterGameCallBack")
    waitUntil(function() return screen() ~= "Login" end)
end

return helpers
