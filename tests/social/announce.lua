-- The day's announcements greet the start, their picture downloaded once; opened again from the home screen, a button
-- leads to the announced screen.
-- sizes: 720x1280 768x1024
local function downloads()
    local times = 0
    for _, each in ipairs(requests()) do times = times + (each.name == "Announce_picture" and 1 or 0) end
    return times
end

login()
equal(downloads(), 1)
tap("m_pToggleMenuItem")
tap("m_pAnnounceMenuItem")
waitFor("Festival of Lanterns")
wait(0.5)
shot("announce")
equal(downloads(), 1)
assert(shows("The beacons are lit"), "the day's own announcement follows the server's")
tap{"Go", near = "Festival of Lanterns"}
waitUntil(function() return screen() == "Mail" end)
assert(not shows("Announce"), "the popup closes as it leads away")
