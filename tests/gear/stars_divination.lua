-- Divination: one star for a chart with its reveal, one for points, ten at once into the award popup; the draws left
-- fall with each, ten are refused with fewer left, and none at all at 0.
local gear = require("gear")

login()
navigate(54)
waitFor("StarsGetAndBagView")
waitFor("m_pLeftTimes")
local allowed = tonumber(text("m_pLeftTimes"):match("/(%d+)"))
equal(text("m_pLeftTimes"), allowed .. "/" .. allowed)
shot("divination")

-- One for a chart: the reveal, skipped by a tap, then its card; closing it drops the kept awards.
local charts = tonumber(text("m_pItemNum"))
tap{"menuCallBack", within = "StarsGet", index = 1}
waitFor("StarEffect")
tap(320, 700)
waitFor("m_pCloseButton")
shot("divination-one")
tap("m_pCloseButton")
equal(text("m_pLeftTimes"), (allowed - 1) .. "/" .. allowed)
equal(tonumber(text("m_pItemNum")), charts - 1)

-- Ten at once: the award popup.
tap{"menuCallBack", within = "StarsGet", index = 3}
waitFor("m_pLeftTimes")
wait(1)
shot("divination-ten")
equal(lastRequest("Star_divine").type, 3)
back()
equal(text("m_pLeftTimes"), (allowed - 11) .. "/" .. allowed)

-- A reply without a star shows nothing.
server.next("Star_divine", {body = {code = "0000", data = {starUser = {isFirst = false}}}})
tap{"menuCallBack", within = "StarsGet", index = 2}
wait(1)
equal(shows("StarEffect"), false)
request("Star", "getStarUser")

-- For points, until fewer than ten are left: then ten are refused, and one still draws.
while tonumber(text("m_pLeftTimes"):match("^(%d+)")) >= 10 do
    tap{"menuCallBack", within = "StarsGet", index = 2}
    waitFor("StarEffect")
    back()
end
local before = #requests()
tap{"menuCallBack", within = "StarsGet", index = 3}
waitFor{containing = "No draws are left"}
equal(#requests(), before)
while tonumber(text("m_pLeftTimes"):match("^(%d+)")) > 0 do
    tap{"menuCallBack", within = "StarsGet", index = 2}
    waitFor("StarEffect")
    back()
end
equal(text("m_pLeftTimes"), "0/" .. allowed)
wait(3)
before = #requests()
tap{"menuCallBack", within = "StarsGet", index = 1}
waitFor{containing = "No draws are left"}
equal(#requests(), before)

-- The back key leaves the screen for home.
back()
waitFor("HomeView")
