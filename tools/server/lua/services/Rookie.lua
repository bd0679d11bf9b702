local Rookie = service("Rookie")

-- The id of the last completed step. One that the table lacks means that the tutorial is over.
local OVER = 65535

players.share("rookie", function(rookie, player) rookie.lastStep = player.veteran and OVER or 0 end)

function Rookie.get(player)
    return { lastStep = player.rookie.lastStep }
end

-- A new player's spare weapon, which the equipment step hands to the first hero, is a spear; it becomes what the first
-- hero fights with when that is another weapon.
local MILITIA_SPEAR = 10101
local FIRST_WEAPON = { [302] = 10102 }

-- The first hero joins the first open position that is empty. The client takes "warrior" before "formations".
local function takeFirstHero(player, wid)
    need(lists.find(tables.rows("first_warrior_info"), function(row) return row.id == wid end), "gone")
    need(not player.heroes[wid], "gone")
    awards.grant(player, awards.WARRIOR, wid, 1)
    local free = lists.find(player.positions, function(position) return position.wid == 0 and lineUp.isOpen(player, position) end)
    if free then free.wid = wid end
    local reply = { warrior = heroes.record(player.heroes[wid]), formations = lineUp.records(player) }
    local spare = lists.find(player.equips, function(piece) return piece.eid == MILITIA_SPEAR and piece.pid == 0 end)
    if spare and FIRST_WEAPON[wid] then
        spare.eid = FIRST_WEAPON[wid]
        reply.equip = spare
    end
    return reply
end

-- The naming step carries the player's name, the first hero's the hero's id; each counts only the first time.
function Rookie.finish(player, args)
    local step = need(tables.row("tutorial", args.id))
    local done, reply = player.rookie.lastStep >= step.id, {}
    if args.name ~= nil and not done then
        user.rename(player, args.name)
        reply.user = user.record(player)
    end
    if args.wid ~= nil and not done then reply = takeFirstHero(player, uint(args.wid)) end
    player.rookie.lastStep = math.max(player.rookie.lastStep, step.id)
    return reply
end
