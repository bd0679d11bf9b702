local Formation = service("Formation")

local function addLineUps(player, data)
    data.formations, data.gundamFormation = lineUp.records(player), lineUp.engineers(player)
    return data
end

protocol.onInit(addLineUps)

function Formation.get(player)
    return addLineUps(player, {})
end

local function openPosition(player, id)
    local position = need(lists.find(player.positions, function(position) return position.id == uint(id) end))
    need(lineUp.isOpen(player, position), "level")
    return position
end

-- Whether the hero stands in the line-up or drives the gundam.
local function fielded(player, wid)
    return lists.find(player.positions, function(position) return position.wid == wid end) ~= nil
        or lists.find(player.engineers, function(engineer) return engineer == wid end) ~= nil
end

-- Puts a hero from the bench on an open position; the one who stood there goes back to the bench.
function Formation.join(player, args)
    local hero = heroes.owned(player, args.wid)
    local position = openPosition(player, args.id)
    need(not fielded(player, hero.wid), "invalid")
    position.wid = hero.wid
    return { formations = lineUp.records(player) }
end

-- Exchanges the slots of two manned positions; their ids, and the gear worn by them, stay with their heroes. The
-- client swaps them itself on success, so the reply leaves the line-up out.
function Formation.change(player, args)
    local first, second = openPosition(player, args.id1), openPosition(player, args.id2)
    need(first ~= second and first.wid ~= 0 and second.wid ~= 0)
    first.pid, second.pid = second.pid, first.pid
    return {}
end

-- Puts a piece on a manned position; the piece of that type that it wore goes back to the bag.
function Formation.equip(player, args)
    local position = openPosition(player, args.fid)
    need(position.wid ~= 0)
    local piece, row = gear.owned(player, "equips", args.eid)
    need(piece.pid ~= position.id)
    for _, worn in pairs(player.equips) do
        if worn.pid == position.id and tables.row("equips", worn.eid).type == row.type then worn.pid = 0 end
    end
    piece.pid = position.id
    return { equips = lists.values(player.equips) }
end

-- Gives a manned position a gundam; one that it carried goes back to the hangar, and a gundam taken from another
-- position leaves that one without.
function Formation.gundam(player, args)
    local position = openPosition(player, args.fid)
    need(position.wid ~= 0)
    local gundam = gear.owned(player, "gundams", args.gundamId)
    need(gundam.pos ~= position.id)
    for _, carried in pairs(player.gundams) do
        if carried.pos == position.id then carried.pos, carried.infor = 0, false end
    end
    gundam.pos = position.id
    return { gundams = lists.values(player.gundams) }
end

-- Makes a gundam that a position carries the one that the engineers drive.
function Formation.gundamInfor(player, args)
    local gundam = gear.owned(player, "gundams", args.gundamId)
    need(gundam.pos ~= 0 and not gundam.infor)
    for _, each in pairs(player.gundams) do each.infor = false end
    gundam.infor = true
    return addLineUps(player, { gundams = lists.values(player.gundams) })
end

-- Puts a hero from the bench on an open engineer position.
function Formation.joinMaster(player, args)
    local hero = heroes.owned(player, args.wid)
    local pos = uint(args.pos, 1, 10)
    local unlock = tables.row("gundam_engineer_unlock", pos)
    need(not unlock or player.user.lv >= unlock.level, "level")
    need(not fielded(player, hero.wid), "invalid")
    player.engineers[pos] = hero.wid
    return { gundamFormation = lineUp.engineers(player) }
end

-- What a hero shows of itself to others: its final stats as a battle would field it.
local function natures(player)
    local found = {}
    for _, unit in ipairs(battle.playerSide(player).units) do
        if unit.type == 1 then
            local hp, att, def = math.floor(unit.max_hp), math.floor(unit.attack), math.floor(unit.defence)
            found[#found + 1] = {
                wid = unit.sid, grade = heroes.base(unit.sid).realGrade, hp = hp, att = att, def = def,
                speed = unit.speed, block = 0, crit = 0, dodge = 0, fight = math.floor(hp / 8 + att + def),
            }
        end
    end
    return found
end

-- Another player's line-up, with everything that its heroes wear and the engineers' heroes.
function Formation.getOtherFormation(_, args)
    local other = need(players.get(uint(args.uid)), "gone")
    players.prepare(other)
    local manned, ids, wids = lineUp.manned(other), {}, {}
    for _, position in ipairs(manned) do ids[position.id], wids[#wids + 1] = true, position.wid end
    for _, wid in pairs(other.engineers) do wids[#wids + 1] = wid end
    local function worn(collection, member)
        return lists.filter(lists.values(other[collection]), function(record) return ids[record[member]] end)
    end
    return {
        otherFormation = {
            uid = other.uid,
            formations = lineUp.records(other),
            warriors = lists.map(wids, function(wid) return heroes.record(other.heroes[wid]) end),
            natures = natures(other),
            equips = worn("equips", "pid"),
            alchemyPills = worn("pills", "pid"),
            gundams = worn("gundams", "pos"),
            gundamFormation = lineUp.engineers(other),
            stars = lists.filter(lists.values(other.stars), function(star) return star.pos ~= 0 end),
        },
    }
end
