-- The info views that a screen opens inside itself, and the back key that closes them before it leaves.
local inside = {}

-- Taps `target` for the view of that class and, when named, takes its shot; the back key closes it and the screen
-- stays.
function inside.close(target, view, screenName, shotName)
    tap(target)
    waitFor(view)
    if shotName then shot(shotName) end
    back()
    waitUntil(function() return not shows(view) end)
    equal(screen(), screenName)
end

-- Taps `target` for the view; the back key closes it, a second leaves for home, and nothing the screen opened stays.
function inside.leave(target, view)
    tap(target)
    waitFor(view)
    back()
    back()
    waitUntil(function() return screen() == "HomeView" end)
    assert(not shows(view), "nothing the screen opened stays")
end

return inside
