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
local function oneKey(button) return ready{"m_pButton", within = button} end
assert(oneKey("m_pDBtnOneKeyReceive"), "a gift waits to be taken")
tap{"Collect", near = asker}
waitFor{"Gift back", near = asker}
waitFor("m_pAnimatePower")
-- The row tells what came, the stamina beside its button, and the top bar has it.
local stamina = server.control("player").user.pow
wait(0.3)
shot("friends-gift")
assert(text("power"):find("^" .. stamina .. "/"), "the top bar shows the stamina that came")
tap{"Gift back", near = asker}
waitFor{"Line-up", near = asker}
-- A friend's line-up hides the list, which shows again when it closes.
tap{"Line-up", near = asker}
waitFor("OtherFormationView")
assert(not shows(asker), "the list makes way for the line-up")
back()
waitFor(asker)
equal(lastRequest("Friend_sendGift").friendId, lastRequest("Friend_receiveGift").friendId)
wait(1)
shot("friends-list")
assert(not oneKey("m_pDBtnOneKeyReceive") and not oneKey("m_pDBtnGiftOneKeySend"),
       "with every gift taken and given back, the one-key buttons look shut")
for button, words in pairs({ m_pDBtnOneKeyReceive = "Take all", m_pDBtnGiftOneKeySend = "Give all" }) do
    assert(bounds(words).width <= bounds(button).width - 24, button .. " holds its words clear of its edges")
end

-- A suggested player takes the invitation at once; the list shows him after a refresh.
tabs.tap(2)
tap("m_pBtnRecommend")
waitFor("Warden Corvin")
tap{"Invite", near = "Warden Corvin"}
waitFor{"Invited", near = "Warden Corvin"}
assert(not enabled{"m_pBtnAdd", near = "Warden Corvin"}, "an invitation goes once")
tabs.tap(1)
tap("Refresh")
waitFor("Warden Corvin")
equal(text("m_pBMFCount"), "2/45")

-- A search by id finds a player, who is invited from the popup.
local isolde = nil
for _, stranger in ipairs(request("Friend", "recommend").data.strangers) do
    if stranger.name == "Warden Isolde" then isolde = stranger end
end
tabs.tap(2)
tap("m_pBtnRecommend")
tap("Search")
tap("DEditBox")
enter("0")
tap("m_pDBtnEnter")
waitFor("That is not a player ID.")
tap("DEditBox")
enter(text("m_pBMFID"))
tap("m_pDBtnEnter")
waitFor("That is your own ID.")
tap("DEditBox")
enter(tostring(isolde.fid))
tap("m_pDBtnEnter")
waitFor("Ask Warden Isolde to be your friend?")
wait(3) -- the tips fade
shot("friends-found")
tap("callBackAdd")
waitUntil(function() return not shows("callBackAdd") end)

-- A player whose leader the game does not know is shown without a colour for it.
server.next("Friend_search", { body = { code = "0000", data = { stranger = { fid = 4242, name = "Nobody", lv = 3, lid = 99999 } } } })
tap("Search")
tap("DEditBox")
enter("4242")
tap("m_pDBtnEnter")
waitFor("Ask Nobody to be your friend?")
tap("callBackClose")

-- A message goes to the chosen friend in the private chat.
tabs.tap(1)
tap("m_pBtnMessage")
waitFor("m_pDBtnSend")
tap{"m_pBtnCheck", near = "Warden Corvin"}
tap("m_pDBtnSend")
waitFor("m_pPrivateBack")
equal(text("m_pName"), "Warden Corvin")
tap("m_pClose")
waitUntil(function() return not shows("m_pSend") end)

-- Deleting asks first; cancelling keeps the friend, confirming lets him go.
local function chooseToDelete(name)
    tap("m_pBtnRemove")
    tap{"m_pBtnCheck", near = name}
    tap("m_pDBtnDelete")
    waitFor("m_pTTFRemoveTips")
end
tap("m_pDBtnBack")
chooseToDelete("Warden Corvin")
equal(text("m_pBMFCount"), "1")
tap("m_pDBtnCancel")
back()
waitFor("Warden Corvin")
chooseToDelete("Warden Corvin")
tap("m_pDBtnEnter")
waitUntil(function() return not shows("Warden Corvin") end)
equal(#lastRequest("Friend_deleteFriends").friends, 1)

-- The back key closes a popup first, then a page, then the screen; opened again, the screen shows what changed while
-- it was away.
tabs.tap(2)
tap("m_pBtnRecommend")
tap("Search")
waitFor("m_pDBtnEnter")
back()
waitUntil(function() return not shows("m_pDBtnEnter") end)
tabs.tap(1)
tap("m_pBtnRemove")
waitFor("m_pDBtnDelete")
back()
waitUntil(function() return not shows("m_pDBtnDelete") end)
equal(screen(), "Friends")
back()
waitUntil(function() return screen() == "HomeView" end)
request("Friend", "getFriends") -- Warden Isolde took the invitation from the search
tap("menu7")
tap("nav32")
waitFor{"Collect", near = "Warden Isolde"}
equal(text("m_pBMFCount"), "2/45")
