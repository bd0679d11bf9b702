-- Logged out by the server in the middle of a run: the campaign lets go of everything, and is whole again after the
-- next login.
local awards = require("awards")
login()
navigate(NAV.Pve)
tap{"onRush", near = "5. Drake's Bowl"}
waitFor("RushSettle")
tap("closeCallBack")
awards.take()
assert(shows("m_RushTime"), "the rest counts down")
tap{"onExplore", near = "6. The First Warden"}

server.control("expire")
tap("onTouchExplore")
waitFor("DMessageBox")
tap{"OK", within = "DMessageBox"}
equal(screen(), "Login")
wait(2)

login()
navigate(NAV.Pve)
equal(text{"m_mapName", index = 2}, "5. Drake's Bowl")
tap{"onExplore", near = "6. The First Warden"}
tap("onTouchExplore")
wait(6)
assert(shows("MapInfoView") or shows("MapView"), "the run went on")
