-- Played with a rating page configured: once the last forced tutorial step is done the game asks for a rating, and the
-- first return to the game after the player went to rate it claims the gift, once.
login("Warden")
post("tutorial last enforce step is complete")
waitFor{containing = "Rate the game"}
background()
foreground()
assert(not lastRequest("OnetimeReward_draw"), "no gift before the player agreed")

tap{"OK", within = "DMessageBox"}
server.next("OnetimeReward_draw", { body = { code = "0000", data = {} } })
background()
foreground()
equal(lastRequest("OnetimeReward_draw").id, 1)
background()
foreground()
local claims = 0
for _, sent in ipairs(requests()) do
    if sent.name == "OnetimeReward_draw" then claims = claims + 1 end
end
equal(claims, 1)
