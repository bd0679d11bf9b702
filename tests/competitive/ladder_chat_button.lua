-- After a fight the ladder shows the boss's row, out of reach at the player's rank, with no button at its end: the
-- floating chat button keeps off that row, where its button would stand, as it keeps off the list's buttons.
-- sizes: 720x1280 768x1024
local battle = require("battle")
local awards = require("awards")

local function clearOfTheBossRow()
    wait(0.5)
    local chat, row = bounds("ChatButton"), bounds("PvpBossView")
    local apart = chat.x >= row.x + row.width or chat.x + chat.width <= row.x or chat.y >= row.y + row.height or
                      chat.y + chat.height <= row.y
    assert(apart, ("the chat button at %.0f,%.0f lies on the boss's row"):format(chat.x, chat.y))
end

login()
navigate(NAV.Ladder)
waitFor{"Pip Marlow", within = "PvpViewCell"}
assert(not shows("PvpBossView"), "the boss shows from rank 50")
tap{"m_pButton", near = "Pip Marlow"}
equal(battle.playOut(), "Win")
awards.take()
waitFor{"Warden", within = "PvpViewCell"}
assert(shows("PvpBossView") and not shows("m_pChContainer"), "the boss's row, out of reach")
clearOfTheBossRow()
shot("ladder-chat-after-fight")

-- And so when the ladder is opened again.
navigate(NAV.Home)
navigate(NAV.Ladder)
waitFor{"Warden", within = "PvpViewCell"}
clearOfTheBossRow()
