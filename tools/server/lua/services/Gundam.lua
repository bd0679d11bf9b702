local Gundam, GundamPiece = service("Gundam"), service("GundamPiece")

protocol.onInit(function(player, data) data.gundams, data.gundamPieces = lists.values(player.gundams), gear.fragments(player) end)

function Gundam.getGundams(player)
    return { gundams = lists.values(player.gundams) }
end

function GundamPiece.get(player)
    return { gundamPieces = gear.fragments(player) }
end

-- Enough fragments of a kind make one gundam of it.
function GundamPiece.compose(player, args)
    local kind = uint(args.gundamId)
    local row = need(tables.row("gundam_baseinfo", kind), "gone")
    local count = tables.row("gundam_grade_info", row.grade).fragments
    local held = player.fragments[kind] or 0
    need(held >= count, "items")
    player.fragments[kind] = held > count and held - count or nil
    return { piece_change = { gundamId = kind, num = 0 - count }, drops = awards.grant(player, awards.GUNDAM, kind, 1) }
end

local COST_COLUMNS = { [2] = "blue", [3] = "purple", [4] = "red" }
local COINS_PER_FRAGMENT = 100
local ENHANCE_ITEM = 8009
local LEVELS_PER_PLAYER_LEVEL = 3
local AUTO_VIP = 2

local function belowCap(player, record)
    return record.lv < LEVELS_PER_PLAYER_LEVEL * player.user.lv
end

-- One level for the enhance material of the gundam's level and grade. Returns the "item_change" member.
local function enhanceOnce(player, record, row)
    need(belowCap(player, record), "limit")
    local cost = need(tables.row("gundam_level_exp", record.lv), "limit")
    local change = bag.take(player, ENHANCE_ITEM, cost[COST_COLUMNS[row.grade] .. "Cost"])
    record.lv = record.lv + 1
    return change
end

function Gundam.strengthen(player, args)
    local record, row = gear.owned(player, "gundams", args.id)
    return { gundam = record, item_change = enhanceOnce(player, record, row) }
end

-- As many levels as the cap and the material allow, at least one.
function Gundam.auto(player, args)
    local record, row = gear.owned(player, "gundams", args.id)
    need(player.user.vip >= AUTO_VIP, "vip")
    local change = enhanceOnce(player, record, row)
    while belowCap(player, record) do
        local ok, more = pcall(enhanceOnce, player, record, row)
        if not ok then break end
        change.num = change.num + more.num
    end
    return { gundam = record, item_change = change }
end

-- A spare gundam gives back half the enhance material spent on it, and its fragments' worth in coins.

function Gundam.decompose(player, args)
    local ids = need(type(args.ids) == "table" and #args.ids > 0 and args.ids)
    local gains = {}
    for _, id in ipairs(ids) do
        local record, row = gear.owned(player, "gundams", id)
        need(record.pos == 0 and not record.infor, "gone")
        player.gundams[record.id] = nil
        local spent = tables.row("gundam_level_exp", record.lv)
        local material = spent and math.floor(spent[COST_COLUMNS[row.grade] .. "Total"] / 2) or 0
        gains[#gains + 1] = { awards.COIN, 0, tables.row("gundam_grade_info", row.grade).fragments * COINS_PER_FRAGMENT }
        if material > 0 then gains[#gains + 1] = { awards.ITEM, ENHANCE_ITEM, material } end
    end
    return { drops = awards.grantAll(player, gains) }
end

local ITEM_PART, GUNDAM_PART = 1, 26

local function promoteNeed(record, row, cell)
    local rows = tables.where("gundam_promote_need", { grade = row.grade, promotion = record.refining + 1, cell = cell })
    return rows[1]
end

-- Fills one part of the next promotion, with items or with spare gundams of the same kind and promotion.
function Gundam.inlay(player, args)
    local record, row = gear.owned(player, "gundams", args.gundamId)
    local cell = uint(args.cellId, 1, 4)
    local part = need(promoteNeed(record, row, cell), "limit")
    record.refined = record.refined or {}
    need(not record.refined[tostring(cell)], "limit")
    local data = { gundam = record }
    if part.type == ITEM_PART then
        data.item_change = bag.take(player, part.needId, part.count)
    elseif part.type == GUNDAM_PART then
        local spares = lists.filter(player.gundams, function(other)
            return other.id ~= record.id and other.gundamId == record.gundamId and other.refining == record.refining
                and other.pos == 0 and not other.infor
        end)
        local used, ordered = {}, lists.values(spares)
        table.sort(ordered, function(a, b) return a.id < b.id end)
        for _, spare in ipairs(ordered) do
            if #used < part.count then used[#used + 1] = spare.id end
        end
        need(#used >= part.count, "items")
        for _, id in ipairs(used) do player.gundams[id] = nil end
        data.gundams_del = used
    end
    record.refined[tostring(cell)] = true
    return data
end

-- Once every part is filled, the promotion rises and the parts start empty.
function Gundam.refine(player, args)
    local record, row = gear.owned(player, "gundams", args.id)
    local max = tables.row("gundam_grade_info", row.grade).maxPromotion
    need(record.refining < max, "limit")
    local parts = tables.where("gundam_promote_need", { grade = row.grade, promotion = record.refining + 1 })
    for _, part in ipairs(parts) do need(record.refined and record.refined[tostring(part.cell)], "items") end
    record.refining, record.refined = record.refining + 1, {}
    return { gundam = record }
end
