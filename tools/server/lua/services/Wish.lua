-- Wishes: each brings one soul, of a wished hero or of a hero of grade 1 or 2, for sky lanterns. The client takes the
-- lanterns from its bag and adds the souls itself, so a reply carries only the heroes won.
local Wish = service("Wish")

local PLACES, TEN, WISHED_CHANCE = 5, 10, 0.3
local MONSTERS = 700 -- ids from here on are only met in battle

-- The wished heroes, by place.
players.share("wishes", function(wishes) wishes.heroes = {} end)

function Wish.get(player)
    return { wish = player.wishes.heroes }
end

-- Owned heroes only, one a place; an empty place is 0.
local function wished(player, list)
    need(type(list) == "table" and #list <= PLACES, "invalid")
    local heroes = {}
    for place, wid in ipairs(list) do
        wid = uint(wid)
        need(wid == 0 or player.heroes[wid], "gone")
        heroes[place] = wid
    end
    return heroes
end

function Wish.changeWarrior(player, args)
    player.wishes.heroes = wished(player, args.wishes)
    return {}
end

local function unwished(heroes)
    local isWished = {}
    for _, wid in ipairs(heroes) do isWished[wid] = true end
    local pool = lists.filter(tables.rows("warrior_base_info"), function(base)
        return base.colourGrade <= 2 and base.type == 1 and base.id < MONSTERS and not isWished[base.id]
    end)
    table.sort(pool, function(a, b) return a.id < b.id end)
    return pool
end

function Wish.wish(player, args)
    local heroes = wished(player, args.wishes)
    for _, wid in ipairs(heroes) do need(wid ~= 0, "invalid") end
    local lantern, cost = tables.config("ITEM_SKYLIGHT"), tables.config("WISH_SKY_LIGHT_NUM_PER_TIME")
    local times = uint(args.isTen, 0, 1) == 1 and math.min(TEN, math.floor(bag.count(player, lantern) / cost)) or 1
    need(times >= 1, "items")
    bag.take(player, lantern, times * cost)
    local pool, won = unwished(heroes), {}
    for i = 1, times do
        local wid = #heroes > 0 and math.random() < WISHED_CHANCE and heroes[math.random(#heroes)] or lists.pick(pool).id
        awards.grant(player, awards.SOUL, wid, 1)
        won[i] = wid
    end
    player.wishes.heroes = heroes
    return { wishRes = won }
end
