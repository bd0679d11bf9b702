-- The intro card ends by itself, but not while the game is in the background.
equal(screen(), "Splash")
waitFor("TARV")
background()
wait(10)
foreground()
equal(screen(), "Splash")

waitUntil(function() return screen() ~= "Splash" end, 3)
assert(not shows("host::VideoPanel"))
