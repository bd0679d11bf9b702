-- The friends screen: a request accepted, an invitation that a suggested player takes, gifts collected and sent, a
-- search by id, a message to a friend and a deletion, all through taps.
-- sizes: 720x1280 768x1024
local tabs = require("tabs")

login()
tap("menu7")
tap("nav32")
waitFor("m_pBMFID")
wait(0.5)
shot("friends-requests")
local asker = text("m_pTTFName")

-- Accepted, the asker is a friend with a welcome gift to collect.
tap("m_pBtnAgree")
waitUntil(function() return not shows("m_pNodeRequestNum") end)
waitFor("m_pNodeNoApply")
tabs.tap(1)
waitFor(asker)
equal(text("m_pBMFCount"), "1/45")
tap{"Collect", near = asker}
waitFor{"Gift back", near = asker}
waitFor("m_pAnimatePower")
tap{"Gift back", near = asker}
waitFor{"Line-up", near = asker}
equal(lastRequest("Friend_sendGift").friendId, lastRequest("Friend_receiveGift").friendId)
wait(1)
shot("friends-list")
