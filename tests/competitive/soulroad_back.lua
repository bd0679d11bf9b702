-- One press of the back key closes every popup of the soul hunter at once: the store and an award's details over it.
login()
navigate(NAV.SoulHunter)
waitFor{"Wren Ashdown", within = "soulHunterWayCell"}
tap("storeBtnCallBack")
waitFor("SoulHunterStoreCell")
tap{"viewCallBack", within = { "SoulHunterStoreCell", index = 1 }}
waitUntil(function() return shows("ItemInfoView") or shows("GundamInfoView") end)
back()
wait(0.5)
assert(not shows("ItemInfoView") and not shows("GundamInfoView"), "the details are closed")
assert(not shows("SoulHunterStore"), "and so is the store")
equal(screen(), "SoulHunter")
