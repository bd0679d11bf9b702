-- Out of arena challenges: the offer of a VIP level that gives more, compared from level 1, or the plain tip at the
-- top level and at a level that the VIP table lacks; nothing is sent.
local helpers = require("login")

login()
server.control("player", { arena = { rct = 0 } })

local function outOfChallenges(vip, answer)
    server.control("player", { user = { vip = vip } })
    request("User", "get")
    navigate(NAV.Home)
    navigate(NAV.Ladder)
    waitFor("PvpViewCell")
    assert(not ready{"m_pButton", within = "PvpRobotView"}, "without a challenge left the fight looks shut")
    tap{"m_pButton", within = "PvpRobotView"}
    waitFor{containing = answer}
    equal(helpers.sent("Challenge_challengeNpc"), 0)
    if shows("LowBalance") then tap{"closeCallBack", within = "LowBalance"} end
end

outOfChallenges(0, "VIP 2 gives more arena challenges a day.")
outOfChallenges(6, "VIP 7 gives more arena challenges a day.")
outOfChallenges(13, "No arena challenges are left today.")
outOfChallenges(14, "No arena challenges are left today.")
