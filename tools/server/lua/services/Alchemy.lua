local Alchemy = service("Alchemy")

local BATCH = 10
local LAST_STAGE = 6
-- The grade of the pill that each stage of the furnace makes.
local GRADE_AT = { 1, 1, 2, 2, 3, 4 }
-- The chance that a make by herbs alone lights the next stage; a make with gems always does.
local RISE = 0.5
-- The chi that dissolving a pill of each grade gives, on top of what its levels cost.
local CHI_OF = { 10, 20, 40, 80 }
local ANY_SLOT = 4

local function addState(player, data)
    data.alchemy = { lastId = player.furnace.lastId, stage = player.furnace.stage }
    data.alchemyPills, data.chiNum = lists.values(player.pills), player.furnace.chi
    return data
end

protocol.onInit(addState)

function Alchemy.getAlchemy(player)
    return addState(player, {})
end

-- One pill of the grade that the present stage makes; the stage then rises, or starts again.
local function makeOne(player, withGems)
    local furnace = player.furnace
    local kinds = tables.where("alchemys", { grade = GRADE_AT[furnace.stage] })
    local drop = awards.grant(player, awards.PILL, lists.pick(kinds).id, 1)[1]
    furnace.lastId = drop.pill.aid
    local rises = furnace.stage < LAST_STAGE and (withGems or math.random() < RISE)
    furnace.stage = rises and furnace.stage + 1 or 1
    return drop
end

local function room(player, count)
    local owned = #lists.keys(player.pills)
    need(owned + count <= tables.config("ALCHEMY_ALCHEMY_MAX_NUM"), "limit")
end

-- Takes the herbs, and the gems of a make with gems at the price after the player's discount.
local function pay(player, times, withGems)
    room(player, times)
    local herbs = bag.take(player, tables.config("ITEM_ALCHEMY"), times * tables.config("ALCHEMY_ALCHEMY_COST"))
    if withGems then user.pay(player, { point = user.discounted(player, times * tables.config("ALCHEMY_CALCHEMY_COST")) }) end
    return herbs
end

-- A batch names the stage after each pill. It leaves out the furnace's state, which the client sets from the pills and
-- stages, so that the stage that the first pill was made in is still the client's own.
local function batch(player, times, withGems)
    local data = { item_change = pay(player, times, withGems), drops = {}, alchemyStages = {} }
    for index = 1, times do
        data.drops[index] = makeOne(player, withGems)
        data.alchemyStages[index] = player.furnace.stage
    end
    if withGems then data.user = user.record(player) end
    return data
end

function Alchemy.alchemy(player)
    local herbs = pay(player, 1, false)
    local drops = { makeOne(player, false) }
    return { item_change = herbs, drops = drops, alchemy = { lastId = player.furnace.lastId, stage = player.furnace.stage } }
end

function Alchemy.alchemyTimes(player)
    return batch(player, BATCH, false)
end

function Alchemy.cAlchemy(player)
    return batch(player, 1, true)
end

function Alchemy.cAlchemyTimes(player)
    return batch(player, BATCH, true)
end

function Alchemy.strengthen(player, args)
    local pill, row = gear.owned(player, "pills", args.aid)
    need(pill.lv < tables.config("ALCHEMY_ENHANCE_MAX_LEVEL"), "limit")
    local cost = tables.row("alchemy_enhance_cost", pill.lv + 1)[({ "green", "blue", "purple", "red" })[row.grade]]
    need(player.furnace.chi >= cost, "items")
    player.furnace.chi = player.furnace.chi - cost
    pill.lv = pill.lv + 1
    return { alchemyPill = pill, chiNum = player.furnace.chi }
end

-- A pill goes into a slot of a line-up position: a slot of its own type, or the last slot, which takes any. What the
-- slot held comes off.
function Alchemy.equipAlchemyPill(player, args)
    local pill, row = gear.owned(player, "pills", args.aid)
    local position = need(lists.find(player.positions, function(each) return each.id == uint(args.fid) end), "gone")
    local slot = uint(args.pos, 1, ANY_SLOT)
    need(position.wid ~= 0 and lineUp.isOpen(player, position) and (row.type == slot or slot == ANY_SLOT))
    local changed = { pill }
    for _, other in pairs(player.pills) do
        if other ~= pill and other.pid == position.id and other.pos == slot then
            other.pid, other.pos = 0, 0
            changed[#changed + 1] = other
        end
    end
    pill.pid, pill.pos = position.id, slot
    return { alchemyPills = changed }
end

-- Unworn pills turn into chi: a share by grade and all that their levels cost.
function Alchemy.decompose(player, args)
    local ids = need(type(args.aids) == "table" and #args.aids > 0 and args.aids)
    local chi = 0
    for _, id in ipairs(ids) do
        local pill, row = gear.owned(player, "pills", id)
        need(pill.pid == 0)
        player.pills[pill.id] = nil
        local column = ({ "green", "blue", "purple", "red" })[row.grade]
        chi = chi + CHI_OF[row.grade]
        for level = 2, pill.lv do chi = chi + tables.row("alchemy_enhance_cost", level)[column] end
    end
    return { drops = awards.grant(player, awards.CHI, 0, chi) }
end
