-- The home screen counts the welcome mail, and forgets it once its gift is taken.
login()
waitUntil(function() return text("m_pNewRemindLabel") == "1" end)
local mails = request("Mail", "getMails")
local welcome = mails.data.mails[1]
equal(welcome.send_user, "The Wardens")
request("Mail", "pickup", { id = welcome.id })
waitUntil(function() return not shows("m_pNewRemindBg") end)
equal(request("Mail", "getNew").data.newMail.normal, 0)
