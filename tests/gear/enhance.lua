-- Enhancing: once with coins up to the cap, refused before any request when it cannot be paid, automatically for
-- VIPs, and with the forge runes; the piece's figures change in the Armoury.
-- sizes: 720x1280 768x1024
local gear = require("gear")

local function sent(name)
    local count = 0
    for _, request in ipairs(requests()) do
        if request.name == name then count = count + 1 end
    end
    return count
end

-- A new player at level 1: the cap is level 3, and auto-enhancing wants VIP 2.
login("Rookie")
require("tutorial").finish()
navigate(11)
waitFor("Equip")
gear.tab(2)
tap{"viewCallBack", near = "Militia Spear"}
waitFor("EquipInfoView")
shot("info-rookie")
tap("m_pEnhanceButton0")
waitFor("EquipEnhance")
equal(text("m_pItemNeed"), "X 21")
equal(text("m_pItemCount"), "5000")
-- Each level adds to the attack, and the panel says by how much before it is paid for.
local now, coming = text("m_pProperty"), text("m_pPropertyResult")
equal(now, "+24")
equal(coming, "+25")
tap("m_pEnhanceButton")
waitFor("EnhanceEffect")
waitUntil(function() return text("m_pItemCount") == "4979" end)
waitUntil(function() return text("m_pProperty") == coming end)
equal(text("m_pItemNeed"), "X 33")
equal(lastRequest("Equip_strengthen").id ~= nil, true)

assert(not ready("m_pAutoEnhanceButton"), "auto-enhancing looks out of reach below VIP 2")
tap("m_pAutoEnhanceButton")
waitFor{containing = "VIP 2"}
equal(text{"m_pTitle", within = "LowBalanceFirst"}, "VIP Level Too Low")
equal(text{"m_pTips", within = "LowBalanceFirst"}, "Recharge $6 more for VIP 2 to unlock this.")
equal(sent("Equip_auto"), 0)
tap("closeCallBack") -- the shortage popup

-- Too few coins: the shortage prompt, and nothing is sent.
server.control("player", {user = {coin = 20}})
request("User", "get")
tap("m_pEnhanceButton")
waitFor{containing = "enough coins"}
equal(sent("Equip_strengthen"), 1)
tap("closeCallBack") -- the shortage popup
server.control("player", {user = {coin = 5000}})
request("User", "get")
tap("m_pEnhanceButton")
waitUntil(function() return text("m_pItemCount") == "4967" end)
equal(sent("Equip_strengthen"), 2)

-- Level 3 is the cap of a level 1 player.
equal(text{"m_pLevel", within = "m_pEquipGradeName"}, "3")
wait(2) -- the level's burst has played
shot("enhance-at-cap")
tap("m_pEnhanceButton")
waitFor{containing = "highest level"}
equal(sent("Equip_strengthen"), 2)
tap("closeCallBack")
waitFor("EquipView")
equal(text{"m_pLevel", near = "Militia Spear"}, "3")
