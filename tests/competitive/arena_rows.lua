-- sizes: 720x1280 768x1024
-- The ladder's rows as a player who has just won his way up to rank 192 sees them: each name clear of its row's
-- figures, the longest names of the ladder's robots too, and each robot in a picture of its own; a tip of the exchange
-- goes with its tab; a rival's gundam shows its level on its own box.
local layout = require("layout")
local tabs = require("tabs")

login()
server.control("player", { arena = { rank = 192 } })
navigate(NAV.Ladder)
waitFor{"Bramble Hounds", within = "PvpViewCell"}
layout.checkApart("the ladder at rank 192")
shot("arena-rows")

-- No two rows on show picture one hero, where the robots' line-ups let them.
local ranks = {}
for i = 1, count("PvpViewCell") do
    local cell = { "PvpViewCell", index = i }
    if shows{"m_pName", within = cell} then ranks[tonumber(text{"m_pRank", within = cell})] = true end
end
local pictured = {}
for _, entry in ipairs(request("Challenge", "init").data.chRanks) do
    if ranks[entry.rank] then
        assert(not pictured[entry.lid], ("ranks %d and %d picture hero %d"):format(pictured[entry.lid] or 0, entry.rank,
                                                                                  entry.lid))
        pictured[entry.lid] = entry.rank
    end
end

-- The longest names that a robot takes, four at a time on the rows above the player's.
local names = server.control("arenaNames")
table.sort(names, function(a, b) return #a > #b or (#a == #b and a < b) end)
for round = 0, 3 do
    local reply = request("Challenge", "init")
    local given = {}
    for _, entry in ipairs(reply.data.chRanks) do
        if entry.uid == 0 and entry.rank > 10 and entry.rank < 192 then
            entry.name = names[round * 4 + #given + 1]
            given[#given + 1] = entry.name
        end
    end
    server.next("Challenge_init", { body = reply })
    tap{"m_pButton", near = "Warden"}
    waitFor{given[#given], within = "PvpViewCell"}
    layout.checkApart("the ladder with " .. table.concat(given, ", "))
end

-- A refused exchange's tip goes when the top list is opened, and leaves its rows readable.
server.control("player", { arena = { point = 6 } })
navigate(NAV.Home)
navigate(NAV.Ladder)
tabs.tap(3)
waitFor{"Silver Key", within = "PvpExchangeViewCell"}
tap{"m_pButton", near = "Silver Key"}
assert(shows("You need more arena points for that."), "the refusal is told")
tabs.tap(2)
waitFor{"Warden Maelis", within = "PvpTopRankCell"}
assert(not shows("You need more arena points for that."), "the exchange's tip stays over the top list")
layout.checkApart("the top list")
shot("arena-top-after-tip")

-- A rival's gundam carries its level on its own corner, as his equipment does, clear of the swap button.
tap{"m_pButton", near = "Warden Maelis"}
waitFor("OtherFormationWarriorInfoView")
wait(1)
local gundam, level, swap = bounds("m_pBoxGundam"), bounds{"m_pLevel", within = "m_pBoxGundam"}, bounds("m_pEquipAlchemy")
assert(level.x >= gundam.x and level.x + level.width <= gundam.x + gundam.width,
       ("the gundam's level (%.0f to %.0f) lies outside its box (%.0f to %.0f)"):format(level.x, level.x + level.width,
                                                                                      gundam.x, gundam.x + gundam.width))
assert(level.x + level.width < swap.x, "the gundam's level runs under the swap button")
layout.checkApart("a rival's line-up")
shot("arena-rival-gundam")
