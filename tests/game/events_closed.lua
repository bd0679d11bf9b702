-- sizes: 720x1280 768x1024
-- The events of a new player open two days on: until then their button says when, in words, and opens nothing.
local tutorial = require("tutorial")
login("Ivy")
tutorial.finish()
navigate(NAV.Home)

local function closed(says)
    tap("menu3")
    waitFor(says)
    assert(not shows("nav40"), "the closed events open no menu")
end

local function nextDay(hours)
    wait(3)
    server.advance(hours * 3600)
    wait(5)
    while shows("Announce") do back() end
    navigate(NAV.Home)
end

closed("The events open in 2 days.")
shot("events-closed")
nextDay(13)
closed("The events open tomorrow.")
nextDay(24)
tap("menu3")
waitFor("nav40")
assert(not shows{containing = "The events open"}, "open events say nothing of opening")
