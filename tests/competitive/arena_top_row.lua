-- The ladder's top row, which stands where the hidden boss would, takes its Challenge like every other.
local battle = require("battle")

login()
navigate(NAV.Ladder)
waitFor{"Pip Marlow", within = "PvpViewCell"}
equal(text{"m_pRank", near = "Pip Marlow"}, "39")
tap{"m_pButton", near = "Pip Marlow"}
equal(lastRequest("Challenge_challenge").tRank, 39)
battle.playOut()
