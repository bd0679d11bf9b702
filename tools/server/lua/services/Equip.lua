local Equip = service("Equip")
local activeness = require("services.Activity")

protocol.onInit(function(player, data) data.equips = lists.values(player.equips) end)

function Equip.getEquips(player)
    return { equips = lists.values(player.equips) }
end

function Equip.getEquip(player, args)
    return { equip = (gear.owned(player, "equips", args.id)) }
end

local GRADES = { [1] = "green", [2] = "blue", [3] = "purple", [4] = "red", [5] = "gold" }
local TREASURE = 4
local LEVELS_PER_PLAYER_LEVEL = 3
local REFINE_MAX = 10
local AUTO_VIP = 2
local SMRITI_SHARE = 0.8

-- What reaching the next enhance level costs, in the table's column of the piece's grade.
local function nextCost(tableName, record, row)
    local costs = tables.row(tableName, record.lv + 1)
    return costs and costs[GRADES[row.grade] .. "Cost"] or 0
end

local function belowCap(player, record)
    return record.lv < LEVELS_PER_PLAYER_LEVEL * player.user.lv
end

-- One enhance level, paid in coins, or in treasure items for a treasure. Returns the "item_change" member.
local function enhanceOnce(player, record, row)
    need(belowCap(player, record), "limit")
    local change
    if row.type == TREASURE then
        change = bag.take(player, tables.config("ITEM_TREASURE_ENHANCE"), nextCost("book_enhance_cost", record, row))
    else
        user.pay(player, { coin = nextCost("equip_enhance_cost", record, row) })
    end
    record.lv = record.lv + 1
    return change
end

-- Each level gained counts as one enhance of the day's tasks.
local function enhanced(player, record, change, levels)
    activeness.count(player, "enhance", levels or 1)
    return { equip = record, user = user.record(player), item_change = change }
end

function Equip.strengthen(player, args)
    local record, row = gear.owned(player, "equips", args.id)
    return enhanced(player, record, enhanceOnce(player, record, row))
end

-- As many levels as the cap and the purse allow, at least one.
function Equip.auto(player, args)
    local record, row = gear.owned(player, "equips", args.id)
    need(player.user.vip >= AUTO_VIP, "vip")
    local start = record.lv
    local taken = enhanceOnce(player, record, row)
    local change = taken and { itemId = taken.itemId, num = taken.num }
    while belowCap(player, record) do
        local ok, more = pcall(enhanceOnce, player, record, row)
        if not ok then break end
        if more then change.num = change.num + more.num end
    end
    return enhanced(player, record, change, record.lv - start)
end

function Equip.itemStrengthen(player, args)
    local record, row = gear.owned(player, "equips", args.id)
    need(belowCap(player, record), "limit")
    local change = bag.take(player, tables.config("EQUIP_MAGIC_STRENG_ITEM"), nextCost("equip_magic_enhance_cost", record, row))
    record.lv = record.lv + 1
    return enhanced(player, record, change)
end

-- The refine level that a total of refine experience reaches.
local function refineLevel(row, exp)
    local thresholds = row.type == TREASURE and "refine_treasure_exp" or "refine_exp"
    local level = 0
    for next = 1, REFINE_MAX do
        local reached = tables.row(thresholds, next)
        if not reached or exp < reached[GRADES[row.grade]] then break end
        level = next
    end
    return level
end

function Equip.refine(player, args)
    local record, row = gear.owned(player, "equips", args.id)
    need(row.grade > 1 and refineLevel(row, record.exp) < REFINE_MAX, "limit")
    need(type(args.items) == "table" and next(args.items))
    local changes = {}
    for id, count in pairs(args.items) do
        local refiner = need(tables.where("refine_item", { item = uint(tonumber(id)) })[1])
        need(refiner.equipType == row.type and uint(count, 1))
        changes[#changes + 1] = bag.take(player, refiner.item, count)
        record.exp = record.exp + refiner.exp * count
    end
    record.refining = refineLevel(row, record.exp)
    return { equip = record, items_change = changes }
end

-- Each piece gives back its price in coins and, from blue up, refine items of its type.
function Equip.decompose(player, args)
    local ids = need(type(args.ids) == "table" and #args.ids > 0 and args.ids)
    local gains = {}
    for _, id in ipairs(ids) do
        local record, row = gear.owned(player, "equips", id)
        need(record.pid == 0)
        player.equips[record.id] = nil
        gains[#gains + 1] = { awards.COIN, 0, math.floor(row.price / 2) }
        if row.grade > 1 then
            local refiner = tables.where("refine_item", { equipType = row.type })[1]
            gains[#gains + 1] = { awards.ITEM, refiner.item, row.grade - 1 }
        end
    end
    return { drops = awards.grantAll(player, gains) }
end

-- The target takes the source's levels and most of its refine experience. The source starts anew, or is gone when
-- it only exists to carry growth.
function Equip.inherit(player, args)
    local source, from = gear.owned(player, "equips", args.fid)
    local target, to = gear.owned(player, "equips", args.tid)
    need(source.id ~= target.id and source.pid == 0 and from.grade >= 3 and to.grade >= 3)
    local rows = tables.rows("equip_smriti")
    local column = GRADES[from.grade]
    local pick = rows[#rows]
    for _, smriti in ipairs(rows) do
        if smriti["from" .. column:gsub("^%l", string.upper)] == source.lv then pick = smriti break end
    end
    target.lv = math.max(target.lv, pick[column .. "To" .. GRADES[to.grade]:gsub("^%l", string.upper)])
    target.exp = target.exp + math.floor(source.exp * SMRITI_SHARE)
    target.refining = refineLevel(to, target.exp)
    source.lv, source.exp, source.refining = 1, 0, 0
    if from.model == 2 then player.equips[source.id] = nil end
    return { equips = { target, source } }
end

-- The next step of the recipe; the last one turns the piece into the kind that it advances to.
function Equip.advance(player, args)
    local record, row = gear.owned(player, "equips", args.id)
    local limit = tables.row("equip_color", row.grade).advanceLimit
    need(row.recipe ~= 0 and record.advance < limit, "limit")
    local changes, consumed = {}, {}
    for _, material in ipairs(tables.where("equip_revolution_recipe", { recipe = row.recipe, rank = record.advance + 1 })) do
        if material.needType == awards.EQUIP then
            for _ = 1, material.needCount do
                local spare = need((lists.find(lists.values(player.equips), function(other)
                    return other.eid == material.needId and other.id ~= record.id and other.pid == 0
                end)), "items")
                player.equips[spare.id] = nil
                consumed[#consumed + 1] = spare.id
            end
        else
            changes[#changes + 1] = bag.take(player, material.needId, material.needCount)
        end
    end
    record.advance = record.advance + 1
    if record.advance == limit and row.advancesTo ~= 0 then record.eid, record.advance = row.advancesTo, 0 end
    return { equip = record, items_change = changes, consumeEquipIds = consumed }
end
