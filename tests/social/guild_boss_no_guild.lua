-- A player without a guild is turned away from the guild boss by a box; a navigation takes the box with the screen,
-- and going there again and again holds no more objects than going once.
login()
local function visit()
    navigate(NAV.GuildBoss)
    waitFor{containing = "not in a guild"}
    navigate(NAV.Home)
    wait(0.5)
    assert(not shows("DMessageBox"), "the box goes with the screen")
    assert(not shows("GuildBoss"), "the screen is gone")
end
visit()
clearCaches()
local first = stats().objects
for _ = 1, 5 do visit() end
clearCaches()
local objects = stats().objects
assert(objects <= first * 1.01, ("%d objects after six visits, %d after one"):format(objects, first))
