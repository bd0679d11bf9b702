-- The player detail: the record, the power countdowns, privileges, renaming and the way to the VIP page.
login()
tap("userDetailsCallBack")
waitFor("UserDetail")
equal(text("m_pLabelUserName"), "Warden")
equal(text("m_pLabelCoins"), "5000000")
equal(text("m_pLabelPowerFull"), "00:00:00")
if SHOTS then shot(SHOTS .. "/user-detail.png") end

-- Stamina spent on a moved clock: the countdowns follow the server's time.
request("User", "get")
tap("m_pButtonVip")
assert(not shows("UserDetail"))
tap{"OK", within = "NotAvailablePopup"}
waitFor("UserDetail")
tap("m_pButtonRename")
waitFor{containing = "Rename"}

-- A forced logout while the popup is open takes it away with the login.
server.control("expire")
request("User", "get")
tap{"OK", within = "DMessageBox"}
equal(screen(), "Login")
login()
assert(not shows("UserDetail"), "no popup outlives its login")
