-- The player's items: `player.bag` holds counts by item id.
local bag = {}

local CURRENCIES_BELOW = 2000 -- rows that only give the currencies their icons
local PACKAGE = 2
local NEW = { [2001] = 2, [4101] = 1 }

players.share("bag", function(counts, player)
    for id, count in pairs(NEW) do counts[id] = count end
    if not player.veteran then return end
    for _, item in ipairs(tables.rows("items")) do
        if item.id >= CURRENCIES_BELOW and item.type ~= PACKAGE then counts[item.id] = item.usable == 1 and 12 or 200 end
    end
end)

function bag.count(player, id)
    return player.bag[id] or 0
end

-- The "item" member of a reply: the whole stack.
function bag.stack(player, id)
    return { itemId = id, num = bag.count(player, id) }
end

-- The "items" member of a reply.
function bag.stacks(player)
    return lists.map(player.bag, function(_, id) return bag.stack(player, id) end)
end

-- Takes items, or refuses the request. Returns the "item_change" member of a reply.
function bag.take(player, id, count)
    local left = bag.count(player, id) - uint(count)
    need(left >= 0, "items")
    player.bag[id] = left > 0 and left or nil
    return { itemId = id, num = 0 - count }
end

local function grant(player, id, count)
    assert(tables.row("items", id), "no item " .. tostring(id))
    player.bag[id] = bag.count(player, id) + count
    return { itemId = id, num = count }
end

awards.kind(awards.ITEM, "item", grant)
awards.kind(awards.PACKAGE, "item", grant)

return bag
