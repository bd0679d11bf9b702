-- sizes: 720x1280 768x1024
-- The ladder, opened from the home screen's Arena menu, shows a way back beside its tabs that leads home, as the back
-- key does.
login()
navigate(NAV.Home)
tap("menu2")
tap("nav12")
waitFor{ "Hollis", within = "PvpViewCell" }
equal(screen(), "Pvp")
local way, tab, bar = bounds("onBack"), bounds{ "MenuItemImage", within = "DTabView" }, bounds("Arena")
assert(way.x >= 0 and way.x + way.width < tab.x, "the back button is not left of the tabs")
assert(way.y + way.height <= bar.y and way.y + way.height > tab.y, "the back button is not beside the tabs")
equal(#over("onBack"), 0)
shot("ladder-back")
tap("onBack")
equal(screen(), "HomeView")
