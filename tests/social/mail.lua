-- The mailbox: the welcome gift collected with its award, a friend's letter replied to and deleted.
-- sizes: 720x1280 768x1024
login()
local asker = request("Friend", "getRequests").data.friendRequests[1]
request("Friend", "accept", { targetId = asker.fid })
request("Friend", "sendMail", { friendId = asker.fid, msg = "%s%n [color=FFFF0000]Hello" })

tap("m_pToggleMenuItem")
tap("m_pMailMenuItem")
waitFor("m_pBtnAttach")
wait(0.5)
shot("mail-system")
assert(shows{containing = "The Wardens greet you, newcomer to the Vale."}, "the welcome names its sender first")
local coins = server.control("player").user.coin
tap("m_pBtnAttach")
waitFor("AwardListView")
equal(count("AwardItemSmall"), 2)
tap{"OK", within = "AwardListView"}
assert(not shows("m_pBtnAttach") and shows("Collected"), "a gift is taken once, and its mail says so")
shot("mail-collected")
equal(server.control("player").user.coin, coins + 2000)

tap("m_pBtnUser")
waitFor{containing = "Thank you for your words"}
wait(0.5)
shot("mail-friends")
assert(not shows("m_pNodeNewFriend"), "the letter is read")
tap("callBackRight")
waitFor("m_pTTFName")
equal(text("m_pTTFName"), asker.name)
tap("MyTextFieldTTF")
enter("   ")
tap("callBackSend")
waitFor("Write something first.")
tap("MyTextFieldTTF")
enter("a" .. string.rep("é", 50))
equal(text("MyTextFieldTTF"), "a" .. string.rep("é", 44)) -- 90 bytes at most, of whole characters
tap("MyTextFieldTTF")
enter("Safe travels, friend.")
wait(30) -- the cool-down of friend messages
tap("callBackSend")
waitUntil(function() return not shows("callBackSend") end)
equal(lastRequest("Friend_sendMail").msg, "Safe travels, friend.")

-- The back key closes the message popup first, then the mailbox.
tap("callBackRight")
waitFor("callBackSend")
back()
waitUntil(function() return not shows("callBackSend") end)
equal(screen(), "Mail")
back()
waitUntil(function() return screen() == "HomeView" end)

-- The letter deleted elsewhere is gone when the mailbox opens again; the new one is deleted here.
local letters = request("Mail", "getMails").data.friendMails
request("Friend", "deleteMail", { mailId = letters[#letters].id })
tap("m_pToggleMenuItem")
tap("m_pMailMenuItem")
tap("m_pBtnUser")
waitUntil(function() return count("callBackLeft") == #letters - 1 end)
tap("callBackLeft")
waitUntil(function() return count("callBackLeft") == #letters - 2 end)
equal(lastRequest("Friend_deleteMail").mailId, letters[1].id)

-- A tab without mail says so, and only there.
equal(count("callBackLeft"), 0)
waitFor("No mail here yet.")
tap("m_pBtnSystem")
waitFor("Collected")
assert(not shows("No mail here yet."), "the system tab holds its mails")
