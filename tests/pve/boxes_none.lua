-- sizes: 720x1280 768x1024
-- With no laurel left, the buttons that use them look shut, and their taps say why.
login()
server.control("player", { bag = { ["5011"] = 0 } })
-- The game keeps stacks that a full list leaves out; this reply says that it is gone.
server.next("Item_getItems", { body = { code = "0000", data = { items = { { itemId = 5011, num = 0 } } } } })
request("Item", "getItems")
navigate(NAV.Pve)
tap("m_pTouchEvent")
waitFor("PveReward")
equal(text("m_pItemName"), "x0")
for _, button in ipairs({ "m_pBtnUserOne", "m_pBtnUserTen" }) do
    assert(enabled(button) and not ready(button), button .. " looks shut with no laurel")
    local box = bounds{ button, within = "PveReward" }
    assert(box.width > 0 and box.height > 0, button .. " is on view")
end
shot("boxes-no-laurel")
tap("m_pBtnUserTen")
waitFor{ containing = "You have no Laurel of Renown left" }
equal(lastRequest("Explore_usePrestigeItem"), nil)
