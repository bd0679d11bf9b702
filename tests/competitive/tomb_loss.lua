-- A tomb fight lost: the defeat shows, the fight popup closes once, and the slot is empty again.
local battle = require("battle")

login()
navigate(NAV.KingTomb)
waitFor("m_BtnStateFriest")
tap{"m_pButton", within = "m_pSearchButtonFirst"}
waitFor("m_BtnState", 8)
tap{"m_pButton", within = "m_pQiangButton"}
waitFor("KingTombfight")
local tomb = request("DragonValley", "getOccupyList").data.occupyList[1]
local outcome = server.control("battle", { monsters = battle.strong })
server.next("DragonValley_battleStart", {
    body = { code = "0000", ts = 0, data = { dragonEnd = true, dragonWin = false, occupy = tomb } }, battle = outcome.record,
})
tap{"fightCallBack", within = "KingTombfight"}
equal(battle.playOut(), "Lose")
waitFor("m_BtnStateFriest")
assert(not shows("KingTombfight"), "the fight popup has closed")
assert(enabled{"m_pButton", within = "m_pSearchButtonFirst"}, "the empty slot can be searched again")
