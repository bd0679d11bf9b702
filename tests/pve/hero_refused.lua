-- A card pick whose reply comes back damaged leaves the draw open: the player may pick again, or leave with the
-- cards already won, since the server may have counted that pick.
login()
navigate(NAV.Pve)
tap("onTouchArrow")
tap("changePveTypeCallBack")
tap{"onTouchArrow", index = 2}
tap("onExplore")
waitFor("m_pQuit", 60)
tap("m_pQuit")
waitFor("PveHeroReward", 10)
wait(2)
assert(not shows("m_pBtnCancel"), "the free picks come first")

allowError("not valid")
server.next("Hero_draw", { body = '{"code":"0000","ts":0,"data":{"dr' })
tap("m_pReward0")
wait(1.5)
assert(shows("PveHeroReward") and shows("m_pBtnCancel"), "a damaged pick leaves a way out")
equal(text("m_pCount"), "2")

tap("m_pReward1")
wait(1.5)
equal(lastRequest("Hero_draw").isPay, 0)
equal(text("m_pCount"), "1")
back()
wait(0.5)
assert(not shows("PveHeroReward"), "the back key leaves with the card won")
equal(require("awards").take(), 1)
