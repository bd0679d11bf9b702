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

-- A spare gundam gives back half the enhance material spent on it, and its fragments' worth in coins.
local COST_COLUMNS = { [2] = "blueTotal", [3] = "purpleTotal", [4] = "redTotal" }
local COINS_PER_FRAGMENT = 100
local ENHANCE_ITEM = 8009

function Gundam.decompose(player, args)
    local ids = need(type(args.ids) == "table" and #args.ids > 0 and args.ids)
    local gains = {}
    for _, id in ipairs(ids) do
        local record, row = gear.owned(player, "gundams", id)
        need(record.pos == 0 and not record.infor, "gone")
        player.gundams[record.id] = nil
        local spent = tables.row("gundam_level_exp", record.lv)
        local material = spent and math.floor((spent[COST_COLUMNS[row.grade]] or 0) / 2) or 0
        gains[#gains + 1] = { awards.COIN, 0, tables.row("gundam_grade_info", row.grade).fragments * COINS_PER_FRAGMENT }
        if material > 0 then gains[#gains + 1] = { awards.ITEM, ENHANCE_ITEM, material } end
    end
    return { drops = awards.grantAll(player, gains) }
end
