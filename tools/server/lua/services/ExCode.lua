-- Gift codes: each gives its awards once to each player.
local ExCode = service("ExCode")

-- The codes of the sample world, by their text as the player types it.
local CODES = {
    EMBERVALE = { { awards.POINT, 0, 100 }, { awards.ITEM, 2001, 2 } },
    BEACON2026 = { { awards.COIN, 0, 20000 } },
}

players.share("excodes", function() end) -- the codes that the player has used, as keys

function ExCode.exchange(player, args)
    local key = type(args.code) == "string" and args.code:upper() or ""
    local gifts = need(CODES[key], "1901")
    need(not player.excodes[key], "1902")
    player.excodes[key] = true
    return { drops = awards.grantAll(player, gifts) }
end
