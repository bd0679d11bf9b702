-- An award is { type, id, count }, or a table row with those columns. Granting it gives a drop, its form in a reply.
local awards = {
    ITEM = 1,
    PACKAGE = 2,
    EQUIP = 3,
    SOUL = 4,
    WARRIOR = 5,
    COIN = 6,
    POINT = 7,
    VIP = 9,
    POWER = 12,
    DRESS = 15,
    PILL = 20,
    CHI = 21,
    GUNDAM = 26,
    GUNDAM_PIECE = 27,
    STAR = 31,
}

local kinds = {}

-- `grant(player, id, count)` stores the award and returns what the drop carries under `member`.
function awards.kind(type, member, grant)
    kinds[type] = { member = member, grant = grant }
end

-- For things that never stack: `grant(player, id)` runs once for each of the count, and each is a drop of its own.
function awards.singleKind(type, member, grant)
    kinds[type] = { member = member, grant = grant, single = true }
end

-- `instead(player, id)` may give another award to take the place of one that the player cannot receive.
function awards.substitute(type, instead)
    kinds[type].instead = instead
end

-- Grants a list of awards, and returns the list of their drops.
function awards.grantAll(player, list)
    local drops = {}
    for _, award in ipairs(list) do
        local type, id, count = award.type or award[1], award.id or award[2], award.count or award[3] or 1
        local kind = assert(kinds[type], "no award kind " .. tostring(type))
        for _ = 1, kind.single and count or 1 do
            local other = kind.instead and kind.instead(player, id)
            drops[#drops + 1] = other and awards.grantAll(player, { other })[1]
                or { type = type, [kind.member] = lists.copy(kind.grant(player, id, count)) }
        end
    end
    return drops
end

-- Grants one award, and returns its drops.
function awards.grant(player, type, id, count)
    return awards.grantAll(player, { { type, id, count } })
end

return awards
