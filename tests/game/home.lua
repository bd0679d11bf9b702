-- The home screen: the player's figures and heroes, the menus, a locked entry, the bar, the back key and the clock.
local tutorial = require("tutorial")
login("Ash")
tutorial.finish()
navigate(NAV.Home)
equal(screen(), "HomeView")

-- The header shows the record; the hero show the line-up's hero with its level, name and type mark.
equal(text("username"), "Ash")
equal(text("level"), "1")
equal(text("power"), "60/60")
assert(shows("m_pWarriorTypeMark") and shows("m_pName") and text("m_pName") ~= "")

-- A main button opens its menu; a grey entry explains its lock; a touch elsewhere closes the menu.
tap("menu2")
assert(shows("nav12") and shows("nav18") and shows("nav19"))
tap("nav12")
waitFor{containing = "Reach level 10"}
tap(615, 250)
assert(not shows("nav12"), "a touch beside the menu closes it")
tap("menu2")
back()
assert(not shows("nav12") and not device().quit, "the back key closes an open menu, and the game goes on")
equal(screen(), "HomeView")
tap("m_pToggleMenuItem")
back()
wait(0.5)
assert(not device().quit, "the back key folds the tool bar, and the game goes on")
tap("m_pToggleMenuItem")
assert(shows("m_pMailMenuItem"), "the folded bar opens again")
back()

-- An open entry leads to its screen; the bottom bar and the back key lead home again. A group of two entries gets a
-- box of one row.
tap("menu1")
wait(0.3)
local box, entry = bounds("backdrop1"), bounds("nav3")
assert(box.y < entry.y and box.y + box.height > entry.y + entry.height, "the box holds its entries")
assert(box.height < 1.6 * entry.height, "the box has one row")
tap("nav3")
equal(screen(), "Pve")
tap("Home")
equal(screen(), "HomeView")
tap("menu4")
tap("nav9")
equal(screen(), "Inventory")
back()
equal(screen(), "HomeView")

-- Spent stamina comes back with the server's clock, a point every six minutes.
local now = server.control("advance", { seconds = 0 }).ts
server.control("player", { user = { pow = 50, up_ts = now } })
request("User", "get")
equal(text("power"), "50/60")
server.advance(720)
wait(1)
equal(text("power"), "52/60")

-- The side buttons follow the record and the bag: a first recharge takes its button away, a discount card brings its
-- own, and the column closes up so that the card sits where the recharge was.
assert(shows("m_pReCharge") and not shows("m_pDiscount"))
local _, rechargeAt = center("m_pReCharge")
server.control("player", { user = { charged = true }, awards = { { type = 1, id = 6002, count = 1 } } })
request("User", "get")
request("Item", "getItems")
assert(not shows("m_pReCharge") and shows("m_pDiscount"))
equal(select(2, center("m_pDiscount")), rechargeAt)

-- With nothing open, the back key leaves the game.
back()
assert(device().quit, "the back key on the bare home screen leaves the game")
