-- `player.equips`, `player.pills`, `player.gundams` and `player.stars` hold records by id, as the protocol has them.
-- `player.fragments` holds counts by kind of gundam, and `player.furnace` is { lastId, stage, chi }.
local gear = {}

-- The table of each collection's kinds, the member that names the kind, and a new record.
local COLLECTIONS = {
    equips = { table = "equips", kind = "eid", new = { lv = 1, exp = 0, gem = 0, pid = 0, refining = 0, advance = 0 } },
    pills = { table = "alchemys", kind = "aid", new = { lv = 1, pid = 0, pos = 0 } },
    gundams = { table = "gundam_baseinfo", kind = "gundamId", new = { lv = 1, refining = 0, pos = 0, infor = false } },
    stars = { table = "star_Info", kind = "sid", new = { lv = 1, pos = 0 } },
}

-- What a veteran's positions wear, by starting slot: weapon, armour, ornament and treasure.
local WORN = {
    { 10301, 20301, 30301, 40302 },
    { 10401, 20401, 30402, 40402 },
    { 10402, 20402, 30302, 40302 },
    { 10301, 20302, 30401, 40401 },
    { 10501, 20401, 30401, 40501 },
    { 10302, 20302, 30301, 40301 },
    { 10302, 20202, 30302, 40201 },
    { 10402, 20301, 30402, 40202 },
    { 10202, 20201, 30301, 40201 },
}
-- Levels by kind.
local SPARE = {
    [10001] = 1, [10101] = 1, [10201] = 15, [10301] = 1, [10390] = 60, [10401] = 1, [20101] = 6, [20201] = 1,
    [20301] = 45, [30101] = 1, [30202] = 10, [30302] = 1, [40201] = 1, [40301] = 20,
}

-- Gives the player a new record of that kind, with any members of `state`, and returns it.
function gear.add(player, collection, kind, state)
    local form = COLLECTIONS[collection]
    assert(tables.row(form.table, kind), "no kind " .. tostring(kind) .. " in " .. form.table)
    local record = lists.copy(form.new)
    for name, value in pairs(state or {}) do record[name] = value end
    record.id, record[form.kind] = store.newId(collection), kind
    player[collection][record.id] = record
    return record
end

-- An owned record and the table row of its kind; refuses the request for any other id.
function gear.owned(player, collection, id)
    local record, form = need(player[collection][uint(id)], "gone"), COLLECTIONS[collection]
    return record, tables.row(form.table, record[form.kind])
end

-- The "gundamPieces" member of a reply.
function gear.fragments(player)
    return lists.map(player.fragments, function(count, kind) return { gundamId = kind, num = count } end)
end

local function wornState(kind, slot)
    local row = tables.row("equips", kind)
    local refining = row.grade - 1
    local thresholds = tables.row(row.type == 4 and "refine_treasure_exp" or "refine_exp", refining)
    local exp = thresholds[({ "blue", "purple", "red", "gold" })[refining]]
    return { pid = lineUp.startingId(slot), lv = 160 - 5 * slot, refining = refining, exp = exp, advance = row.grade == 4 and 1 or 0 }
end

players.share("equips", function(_, player)
    if not player.veteran then
        gear.add(player, "equips", 10001, { pid = lineUp.startingId(1) })
        gear.add(player, "equips", 10101)
        return
    end
    for slot, kinds in ipairs(WORN) do
        for _, kind in ipairs(kinds) do gear.add(player, "equips", kind, wornState(kind, slot)) end
    end
    for _, kind in ipairs(lists.keys(SPARE)) do gear.add(player, "equips", kind, { lv = SPARE[kind] }) end
end)

players.share("pills", function(_, player)
    if not player.veteran then return end
    for slot = 1, 5 do
        for type = 1, 4 do
            local kind = tables.where("alchemys", { type = type, grade = 2 + (slot + type) % 3 })[1].id
            gear.add(player, "pills", kind, { lv = 14 - 2 * slot, pid = lineUp.startingId(slot), pos = type })
        end
    end
    for _, row in ipairs(tables.rows("alchemys")) do
        if row.grade < 4 then gear.add(player, "pills", row.id, { lv = row.grade == 3 and 3 or 1 }) end
    end
end)

players.share("furnace", function(furnace, player)
    furnace.lastId, furnace.stage, furnace.chi = 0, 1, player.veteran and 30000 or 0
end)

players.share("gundams", function(_, player)
    if not player.veteran then return end
    gear.add(player, "gundams", 605, { lv = 90, refining = 2, pos = lineUp.startingId(1), infor = true })
    gear.add(player, "gundams", 603, { lv = 60, refining = 1, pos = lineUp.startingId(4) })
    for _, kind in ipairs({ 604, 602, 601, 601 }) do gear.add(player, "gundams", kind) end
end)

players.share("fragments", function(counts, player)
    if player.veteran then counts[601], counts[603], counts[606] = 26, 44, 18 end
end)

players.share("stars", function(_, player)
    if not player.veteran then return end
    -- Boxes count from 101 on the front and from 201 on the back.
    local inlaid = { [101] = 814, [102] = 823, [103] = 833, [104] = 842, [201] = 854, [202] = 863, [203] = 872 }
    for _, box in ipairs(lists.keys(inlaid)) do gear.add(player, "stars", inlaid[box], { lv = 12 - box % 10, pos = box }) end
    for _, kind in ipairs({ 811, 812, 821, 834, 843, 851, 862, 873, 882 }) do gear.add(player, "stars", kind) end
end)

local function awardOf(type, member, collection)
    awards.singleKind(type, member, function(player, kind) return gear.add(player, collection, kind) end)
end

awardOf(awards.EQUIP, "equip", "equips")
awardOf(awards.PILL, "pill", "pills")
awardOf(awards.GUNDAM, "gundam", "gundams")
awardOf(awards.STAR, "star", "stars")

awards.kind(awards.CHI, "chi", function(player, _, count)
    player.furnace.chi = player.furnace.chi + count
    return count
end)

awards.kind(awards.GUNDAM_PIECE, "gundamPiece", function(player, kind, count)
    assert(tables.row("gundam_baseinfo", kind), "no gundam " .. tostring(kind))
    player.fragments[kind] = (player.fragments[kind] or 0) + count
    return { gundamId = kind, num = count }
end)

return gear
