-- The wishing well with an open place that has no hero: its buttons look shut until the place is filled.
-- sizes: 720x1280 768x1024
server.control("player", { account = "Warden", wishes = { heroes = { 301, 302 } } })
login()
navigate(25)
waitFor("m_pCell1")
wait(0.5)
assert(not ready("onWishClick") and not ready("onWishTenClick"), "the well waits for a hero in every open place")
tap("onWishClick")
waitFor{containing = "every open place"}
equal(lastRequest("Wish_wish"), nil)
local empty
for cell = 1, 10 do
    if not empty and shows{"m_pSelectWarrior", within = "m_pCell" .. cell} then empty = "m_pCell" .. cell end
end
assert(empty, "an open place shows that it waits for a hero")
shot("wish-unfilled")
tap{"m_pButton", within = empty}
waitFor("WarriorSelectPopup")
wait(0.5)
assert(not ready("m_pConfirmButton"), "with no hero ticked, Confirm would only close the picker")
tap{"m_pSelect", near = "Aurelia the Phoenix", within = "WarriorSelectPopup"}
assert(ready("m_pConfirmButton"), "a hero ticked")
shot("wish-unfilled-picked")
tap{"m_pSelect", near = "Aurelia the Phoenix", within = "WarriorSelectPopup"}
assert(not ready("m_pConfirmButton"), "the hero unticked")
tap{"m_pSelect", near = "Aurelia the Phoenix", within = "WarriorSelectPopup"}
tap("m_pConfirmButton")
waitUntil(function() return not shows("WarriorSelectPopup") end)
assert(ready("onWishClick") and ready("onWishHundredClick"), "every open place has its hero")
