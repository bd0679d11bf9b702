local Destiny = service("Destiny")

-- { level, what was fed to each slot } by id. A destiny that takes any hero counts all since level 0.
local VETERAN = { { 12, { 830 } }, { 8, { 360 } }, { 15, { 1290 } }, { 1, {} }, { 0, { 4, 10 } }, { 2, { 5, 0, 3 } } }

-- By id, as the protocol has them.
players.share("destinies", function(destinies, player)
    for _, row in ipairs(tables.rows("destiny")) do
        local level, fed = unpack(player.veteran and VETERAN[row.destiny] or { 0, {} })
        destinies[row.destiny] = { destinyId = row.destiny, level = level, rewardTs = 0, nums = lists.copy(fed) }
    end
end)

protocol.onInit(function(player, data) data.destinies = lists.values(player.destinies) end)

function Destiny.get(player)
    return { destinies = lists.values(player.destinies) }
end
