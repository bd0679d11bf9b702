-- The rankings of the guild boss, the claim of a passed stage's reward and the rules; a new week starts the map again
-- and clears the claimed marks.
-- sizes: 720x1280 768x1024
local tabs = require("tabs")
local awards = require("awards")
login()
server.control("guildExplore", { join = "Order of the Vale", stage = 3, hp = 0.5 })
request("Guild", "get")
navigate(31)
waitFor("GuildBossView")
waitUntil(function() return text("m_pProgress") == "50%" end)

-- The members by exploit, tens of thousands shortened, then by rescues; a second opening asks nothing again.
tap("personalRankCallBack")
waitFor("GuildBossRankMemberCell")
equal(count("GuildBossRankMemberCell"), 4)
equal(text{"m_pName", within = { "GuildBossRankMemberCell", index = 1 }}, "Warden Maelis")
equal(text{"m_pPower", within = { "GuildBossRankMemberCell", index = 1 }}, "100k")
equal(text{"m_pPower", within = { "GuildBossRankMemberCell", index = 4 }}, "0")
assert(shows("m_pBeforeRank") and not shows("m_pNowRank"), "on Monday the list is last week's")
local member, strip = bounds("Member"), math.huge
for _, button in ipairs(buttons()) do
    if button.name == "MenuItemImage in DTableView" then strip = math.min(strip, button.x - 82) end
end
assert(member.x + member.width < strip, "the captions stay clear of the tabs")
shot("guild-boss-members")
tabs.tap(2)
waitFor("GuildBossRankMemberRescueCell")
equal(text{"m_pNum", within = { "GuildBossRankMemberRescueCell", index = 1 }}, "2")
local asked = #requests()
back()
waitUntil(function() return not shows("GuildBossRankMember") end)
tap("personalRankCallBack")
waitFor("GuildBossRankMemberCell")
equal(#requests(), asked)
tap("m_pOk")
waitUntil(function() return not shows("GuildBossRankMember") end)

-- The guilds, by the exploit of the week.
tap("guildRankCallBack")
waitFor("GuildBossGuildRankCell")
equal(text{"m_pName", within = { "GuildBossGuildRankCell", index = 1 }}, "Order of the Vale")
assert(text{"m_pPower", within = { "GuildBossGuildRankCell", index = 1 }}:find("0k$"), "the power in tens of thousands")
shot("guild-boss-guilds")
tap("m_pOk")

-- Stages 1 and 2 are passed: their rewards are claimed one by one; stage 3's waits.
tap("treasureCallBack")
waitFor("GuildBossRewardCheckCell")
local function row(index) return { "GuildBossRewardCheckCell", index = index } end
assert(enabled{"m_pButton", within = row(1)} and enabled{"m_pButton", within = row(2)}, "passed stages are claimable")
assert(not enabled{"m_pButton", within = row(3)} and not shows{"m_pComplete", within = row(3)}, "the stage under attack is not")
for index = 1, 4 do
    local name, cell = bounds{"m_pBossName", within = row(index)}, bounds(row(index))
    assert(name.x >= cell.x and name.x + name.width <= cell.x + cell.width, "a stage's name stays in its row")
end
shot("guild-boss-rewards")
tap{"receiveCallBack", index = 1}
assert(awards.take() >= 1, "the reward is shown")
waitFor("m_pGeted")
equal(lastRequest("GuildExplore_getExploreReward").id, 1)
tap{"receiveCallBack", index = 1}
awards.take()
waitUntil(function() return count("m_pGeted") == 2 end)
tabs.tap(2)
waitFor("GuildBossRewardGuildCell")
assert(shows("m_pGuildTips"), "the guild tab has its note")
tabs.tap(1)
waitUntil(function() return not shows("m_pGuildTips") end)
tap("m_pOk")

-- The rules, on two pages.
tap("ruleCallBack")
waitFor("GuildBossRule")
assert(shows("m_pNode0") and not shows("m_pNode1"), "the first page is shown")
tap("m_pBtnSwitch1")
assert(shows("m_pNode1") and not shows("m_pNode0"), "the second page")
tap("m_pBtnSwitch1")
assert(shows("m_pNode1"), "pressing the shown page changes nothing")
shot("guild-boss-rules")
tap{"closeCallBack", within = "GuildBossRule"}
waitUntil(function() return not shows("GuildBossRule") end)

-- A new week: the map starts again at its first stage, and the claimed marks are gone.
server.advance(7 * 86400)
wait(3)
waitFor("GuildBossView")
waitUntil(function() return text("m_pProgress") == "0%" end, 10)
assert(not shows("m_pMapNode1"), "only the first stage is reached")
tap("treasureCallBack")
waitFor("GuildBossRewardCheckCell")
equal(count("m_pGeted"), 0)
