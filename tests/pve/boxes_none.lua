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
-- The tip stands clear of the popup's captions and buttons, which it speaks of.
local tip = bounds{ containing = "You have no Laurel of Renown left" }
local function meets(a, b)
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y - 15 < b.y + b.height and b.y < a.y + a.height + 15
end
local spoken = {
    "m_pBtnUserOne", "m_pBtnUserTen", "m_pItemName", "Laurel of Renown", "Owned",
    "Fill the chapter's prestige to open its boxes.",
}
for _, kind in ipairs({ "m_pTouchEvent", "Collect" }) do
    assert(count{ kind, within = "PveReward" } == 3, "three boxes show " .. kind)
    for index = 1, 3 do
        spoken[#spoken + 1] = { kind, within = "PveReward", index = index }
    end
end
for _, target in ipairs(spoken) do
    local box = bounds(target)
    assert(not meets(tip, box), ("the tip lies over %s"):format(type(target) == "table" and target[1] or target))
end
shot("boxes-no-laurel-tip")
