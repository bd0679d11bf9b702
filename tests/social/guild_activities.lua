-- In a guild of a long Chinese name a member signs in, donates to both trees, buys in the guild shop and redraws it,
-- answers the quiz, and writes a long announcement; no countdown asks the server again and again.
-- sizes: 720x1280 768x1024
local guild = require("guild")
local awards = require("awards")
login()
guild.found("月光骑士团长河守望者")
local name, level = bounds("guild_name"), bounds("guild_level")
assert(name.x + name.width < level.x, "the long name stays clear of the level")

-- Signing in shows the gain; the card then counts down to the next day, and a second sign-in is refused.
tap{"touchCallBack", index = 1}
waitFor("exp")
waitUntil(function() return text("guild_next_exp") == "20/1000" end, 5)
waitFor("m_pTime")
tap{"touchCallBack", index = 1}
waitFor{containing = "signed in today"}

-- Ten guild tokens for chivalry, then the day's first gift of coins to the overlord.
tap{"touchCallBack", index = 2}
waitFor("GuildTreeView")
local tokens = tonumber(text("guild_items_rest"))
tap("guild_item10")
waitUntil(function() return tonumber(text("guild_items_rest")) == tokens - 10 end)
equal(lastRequest("Guild_upgradeTree").num, 10)
equal(text("guild_times_rest"), "0")
waitUntil(function() return not shows("exp") end, 5)
tap("guild_overlord")
equal(text("guild_coins_count"), "1")
tap("guild_enter")
waitUntil(function() return text("guild_times_rest") == "4" end)
equal(lastRequest("Guild_upgradeTree").num, 10000)
waitUntil(function() return not shows("exp") end, 5)
shot("guild-tree")
tap("callBackCancel")

-- The shop: one goods bought, then a redraw for 50 contribution.
tap("guild_shop")
waitFor("GuildMallCell")
equal(text("m_pCrtContribute"), "130")
tap{"requestExchange", index = 1}
equal(awards.take(), 1)
waitFor("m_pExchanged")
shot("guild-shop")
tap{"showInfoHandler", index = 1}
waitFor("ItemInfoView")
back()
waitUntil(function() return not shows("ItemInfoView") end)
assert(shows("GuildMallView"), "the back key closes the item's details first")
tap("m_pRefreshBtn")
waitUntil(function() return text("m_pRemainCount") == "2" end)
assert(not shows("m_pExchanged"))
tap("guild_cancel")

-- The quiz closes after an answer, right or wrong.
tap{"touchCallBack", index = 3}
waitFor("GuildQuestionView")
equal(count("Yes"), 1)
assert(not shows("guild_next"), "no countdown to the next question while one is on offer")
shot("guild-quiz")
tap("callBackYes")
waitUntil(function() return not shows("GuildQuestionView") end, 5)
awards.take()
waitFor("GuildView")

-- Past the next interval with no question coming, the page asks for the guild once, not on every reply.
server.control("guildQuiz", { paused = true })
local function guildGets()
    local sent = 0
    for _, request in ipairs(requests()) do sent = sent + (request.name == "Guild_get" and 1 or 0) end
    return sent
end
local before = guildGets()
server.advance(3700)
wait(5)
local asked = guildGets() - before
assert(asked >= 1 and asked <= 2, "asked for the guild " .. asked .. " times")

-- A long announcement is cut at whole characters on return, and scrolls by on the home page.
tap("guild_edit_announce")
waitFor("GuildNoticeView")
tap{"m_pContainer", within = "GuildNoticeView"}
enter(string.rep("月", 31))
tap("guild_edit_enter")
waitUntil(function() return not shows("GuildNoticeView") end)
equal(lastRequest("Guild_update").content, string.rep("月", 30))
wait(25)
assert(bounds(string.rep("月", 30)).width > 0, "the announcement scrolls by")
shot("guild-home-announcement")
