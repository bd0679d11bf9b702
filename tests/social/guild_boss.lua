-- A member of a guild founded long ago opens its boss mid-exploration: the map centred on the stage under attack with
-- the day's weather, a fight won that passes the stage and one lost that wounds him; he rescues a wounded mate, whose
-- kit then binds his own wound before his next attack.
-- sizes: 720x1280 768x1024
local battle = require("battle")

-- Attacks the boss, skips to the end of the fight and gives "Win" or "Lose".
local function attack()
    tap("fightCallBack")
    waitFor("skipBattle", 10)
    tap("skipBattle")
    return battle.playOut()
end

login()
server.control("player", { user = { coin = 50000 } })
server.control("guildExplore", { join = "Order of the Vale", stage = 4, hp = 0.001 })
request("Guild", "get")
navigate(31)
waitFor("GuildBossView")
waitUntil(function() return text("m_pProgress") == "99%" end)
equal(text("m_pTimes"), "3")
assert(not shows("m_pInjured"), "not wounded yet")
local marker, stage = bounds("m_pFighting"), bounds("m_pMapNode3")
assert(math.abs(marker.x + marker.width / 2 - (stage.x + stage.width / 2)) < 2, "the marker stands on stage 4")
local number = bounds{"BitmapLabel", within = "m_pMapNode3"}
assert(number.y + number.height <= marker.y, "the stage's number lies below the marker's ring")
assert(not shows("m_pMapNode4") and not shows("m_pBgNodeL4"), "stage 5 is still ahead")
local caption, chat = bounds("Exploit today"), bounds("ChatButton")
assert(caption.x >= chat.x + chat.width, "the exploit stays clear of the chat button")
shot("guild-boss-map")

-- The boss has almost nothing left: the attack passes stage 4, and the exploit jumps up.
equal(attack(), "Win")
equal(lastRequest("GuildExplore_fight").ispay, 0)
waitFor("GuildBossView")
waitFor("exp")
waitUntil(function() return text("m_pProgress") == "0%" end)
equal(text("m_pTimes"), "2")
assert(shows("m_pMapNode4") and shows("m_pBgNodeL3"), "stage 5 is reached and stage 4 passed")
assert(tonumber(text("m_pExploit")) >= 1000, "the boss's fall brings exploit")

-- Stage 5's boss at full strength beats a new member, who is wounded.
equal(attack(), "Lose")
waitFor("GuildBossView")
waitFor("m_pInjured")
equal(text("m_pTimes"), "1")
local damage = tonumber(text("m_pProgress"):match("%d+"))
assert(damage < 100, "the boss stands")

-- The weather of the day.
tap("weatherCallBack")
waitFor("GuildBossWeather")
equal(count{"m_pWeather0", within = "GuildBossWeather"} + count{"m_pWeather1", within = "GuildBossWeather"}
    + count{"m_pWeather2", within = "GuildBossWeather"} + count{"m_pWeather3", within = "GuildBossWeather"}
    + count{"m_pWeather4", within = "GuildBossWeather"}, 1)
tap("m_pButtonOK")
waitUntil(function() return not shows("GuildBossWeather") end)

-- The wounded: a mate and the player himself, whom he cannot rescue.
tap("rescueCallBack")
waitFor("GuildBossRescueCell")
equal(count("GuildBossRescueCell"), 2)
shot("guild-boss-rescue")
tap{"callBackRescue", near = "Warden Isolde"}
waitFor("GuildBossGetKit")
assert(text("m_pDesc"):find("Bandage Kit"), "the rescue brings a bandage kit")
shot("guild-boss-kit")
back()
waitUntil(function() return not shows("GuildBossGetKit") end)
assert(shows("GuildBossRescue"), "the back key closes the popup above the page first")
waitFor{"Rescued by " .. text{"m_pName", index = 2}}
tap{"callBackRescue", index = 1}
waitFor{containing = "cannot rescue yourself"}
back()
waitUntil(function() return not shows("GuildBossRescue") end)

-- The kit waits in the kits list, and binds the wound before the last free attack.
tap("kitsCallBack")
waitFor("GuildBossKitsCell")
equal(text{"m_pNum", within = "GuildBossKitsCell"}, "1")
tap("m_pOk")
attack()
waitFor("GuildBossView")
local kits = server.control("player").guildExplore.kit
equal(kits["1"], 0)
tap("kitsCallBack")
waitFor("GuildBossKits")
equal(count("GuildBossKitsCell"), 0)
back()

-- No free attack is left: the next one is paid for.
waitFor("m_pNeedMoney")
equal(text("m_pFightCost"), "20")
assert(shows("m_pPayTimes") and not shows("m_pFreeTimes"), "paid attacks are shown")

-- Away from the screen the guild fights on; coming back shows the boss as it is now.
navigate(1)
waitFor("HomeView")
server.control("guildExplore", { stage = 9, hp = 0.4 })
server.advance(40)
navigate(31)
waitFor("GuildBossView")
waitUntil(function() return text("m_pProgress") == "60%" end)
assert(shows("m_pMapNode8") and not shows("m_pMapNode9"), "the map has reached stage 9")
