-- The player detail: the record, the power countdowns, privileges, renaming and the way to the VIP page.
login()
tap("userDetailsCallBack")
waitFor("UserDetail")
equal(text("m_pLabelUserName"), "Warden")
equal(text("m_pLabelCoins"), "5000000")
equal(text("m_pLabelPowerFull"), "00:00:00")
shot("user-detail")

-- The veteran's week-long charter is the one active privilege.
assert(shows("m_pNodePrivileges"))
equal(count("m_pContents"), 1)
equal(text("m_pEndTsD"), "6")

-- Stamina spent: both countdowns run on the server's time.
local now = server.control("advance", { seconds = 0 }).ts
server.control("player", { user = { pow = 50, up_ts = now } })
request("User", "get")
equal(text("m_pLabelPower"), "50")
equal(text("m_pLabelPowerRecover"), "00:06:00")
equal(text("m_pLabelPowerFull"), "06:30:00")
wait(60)
equal(text("m_pLabelPowerRecover"), "00:05:00")
equal(text("m_pLabelPowerFull"), "06:29:00")
tap("m_pButtonVip")
assert(not shows("UserDetail"))
waitFor("VipView")
tap{"closeCallBack", within = "VipView"}
waitFor("UserDetail")
tap("m_pButtonRename")
waitFor("ChangeName")

-- A forced logout while the popup is open takes it away with the login.
server.control("expire")
request("User", "get")
tap{"OK", within = "DMessageBox"}
equal(screen(), "Login")
login()
assert(not shows("UserDetail"), "no popup outlives its login")
