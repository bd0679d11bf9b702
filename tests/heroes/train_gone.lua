-- The training result outlives the hero screen that opened it, and a result that no longer exists closes.
local function train()
    navigate(NAV.Warrior)
    if not shows("m_pDevelop") then tap{"m_pExplodeButton", near = "Aurelia the Phoenix"} end
    tap("m_pDevelop")
    waitFor("WarriorDevelopView")
    tap("m_pDevelopeButton")
    waitFor("WarriorDevelopSettleView")
end

-- A script takes the screen away under the result; the result is still kept.
login("Warden")
train()
navigate(NAV.Home)
waitUntil(function() return screen() ~= "Warrior" end)
assert(shows("WarriorDevelopSettleView"), "the result waits for the player")
tap("m_pSubmit")
waitUntil(function() return not shows("WarriorDevelopSettleView") end)
equal(lastRequest("Warrior_confirmDev").act, 2)

-- The server has no result any more, as after a give-up whose reply was lost.
train()
server.next("Warrior_confirmDev", {body = {code = "1011", data = {}}})
tap("m_pSubmit")
waitFor{containing = "no longer exists"}
waitUntil(function() return not shows("WarriorDevelopSettleView") end)
waitFor("WarriorDevelopView")
