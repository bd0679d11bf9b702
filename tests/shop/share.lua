-- sizes: 720x1280 768x1024
-- Sharing a result earns gems three times a day; the hint of the gift goes with the last of them.
login()
local function sent()
    local count = 0
    for _, request in ipairs(requests()) do count = count + (request.name == "Activity_share" and 1 or 0) end
    return count
end

local gems = tonumber(text("points"))
for time = 1, 3 do
    post("share msg", "I lit the third beacon of the Ember Vale!")
    waitFor("ShareAward")
    assert(shows("m_pNodeReward"), "sharing still earns gems")
    if time == 1 then shot("share-platforms") end
    tap("ShareAwardCell")
    waitFor("Share")
    assert(not shows("ShareAward"), "the platforms close once one is chosen")
    tap("Share")
    waitFor("AwardShareItemView")
    equal(sent(), time)
    equal(text("m_pItemNum"), "x10")
    equal(text("m_pName"), "Gems")
    if time == 1 then shot("share-gift") end
    tap{"OK", within = "AwardShareItemView"}
    waitUntil(function() return not shows("AwardShareItemView") end)
    equal(tonumber(text("points")), gems + 10 * time)
end

-- At the limit the popup has no hint, sharing still works, and nothing is asked of the server.
post("share msg", "Once more")
waitFor("ShareAward")
assert(not shows("m_pNodeReward"), "no more gems today")
tap("ShareAwardCell")
tap("Share")
wait(1)
equal(sent(), 3)
assert(not shows("AwardShareItemView"))

-- A cancelled share earns nothing.
server.control("player", { sharing = { times = 0 } })
post("share msg", "Not this time")
tap("ShareAwardCell")
tap("Cancel")
waitFor{containing = "Nothing was shared."}
equal(sent(), 3)
