-- The festivals: the gifts open at the player's level, one claimed with its award popup, a gift's and a host's
-- details inside the screen, the back key mid-way; a gift claimed elsewhere shows claimed on the next visit, and again
-- after a logout.
-- sizes: 720x1280 768x1024
local awards = require("awards")
local inside = require("inside")

local function openFestivals()
    tap("m_pNodeRight0")
    waitFor("nav23")
    tap("nav23")
    waitFor{"Claim", near = "Lantern Night"}
    equal(screen(), "Activity")
end

login()
openFestivals()
wait(0.5)
shot("festivals")
assert(shows("Frost Fair") and shows("Beacon Day"), "every festival open at level 60")
require("gear").rowsFit(4, "onClaim", "m_pDesc", "m_pAward")

-- A claim: its reply marks the row, and the gift's popup shows.
local before = server.control("player").bag["2001"] or 0
tap{"onClaim", near = "Lantern Night"}
equal(lastRequest("Festival_claim").id, 1)
wait(0.5)
shot("festivals-award")
equal(awards.take(), 1)
waitFor{"Claimed", near = "Lantern Night"}
equal(server.control("player").bag["2001"], before + 3)

-- The gift's details and the host's open inside the screen; the back key closes them before it leaves.
inside.close({"onGift", near = "Harvest Moon"}, "ItemInfoView", "Activity", "festivals-gift")
inside.close({"onHost", near = "Beacon Day"}, "WarriorInfoView", "Activity", "festivals-host")
inside.leave({"onHost", near = "Frost Fair"}, "WarriorInfoView")

-- Claimed elsewhere, it shows claimed on the next visit.
request("Festival", "claim", { id = 2 })
awards.take()
openFestivals()
waitFor{"Claimed", near = "Harvest Moon"}
assert(shows{"Claimed", near = "Lantern Night"})
back()
waitUntil(function() return screen() == "HomeView" end)

-- Once more after a logout.
post("logout Succeed")
login()
openFestivals()
assert(shows{"Claimed", near = "Harvest Moon"} and shows{"Claim", near = "Frost Fair"})
tap{"onClaim", near = "Frost Fair"}
equal(awards.take(), 1)
waitFor{"Claimed", near = "Frost Fair"}
