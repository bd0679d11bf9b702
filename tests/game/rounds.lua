-- Screens and popups that come and go leave nothing behind. Each round ends away from the home screen, whose
-- weather and hero bubbles are chosen at random; the first rounds fill the caches with the pictures and armatures of
-- those that come up.
login()

local function round()
    navigate(NAV.Home)
    tap("userDetailsCallBack")
    waitFor("UserDetail")
    tap("m_pButtonClose")
    server.next("Item_compose", { body = { code = "0000", data = { drops = {
        { type = 6, coin = 10 }, { type = 1, item = { itemId = 2001, num = 1 } } } } } })
    request("Item", "compose", { id = 5005 })
    waitFor("AwardListView")
    tap{"OK", within = "AwardListView"}
    tap("menu4")
    tap("nav9")
    equal(screen(), "Inventory")
end

for _ = 1, 10 do round() end
local first = stats().objects
for _ = 11, 200 do round() end
equal(stats().objects, first)
