-- The other people of the sample world: real players on server 1, made on first use, so that friends, guilds, chat,
-- mail and the ladders have someone on the other side. Features give them their state through their own shares.
local peers = {}

-- Accounts that begin with "Warden" are well equipped; the rest start out.
local ROSTER = {
    "Warden Maelis", "Warden Corvin", "Warden Isolde", "Warden Tamsin", "Warden Oren",
    "Bramble", "Wren Ashdown", "Pip Marlow", "Hollis", "Linnet Fairweather",
}

-- Every peer, in the roster's order.
function peers.all()
    return lists.map(ROSTER, function(account)
        local player = players.open(account, 1)
        players.prepare(player)
        return player
    end)
end

-- The peer at that place of the roster (1 is the first).
function peers.get(index)
    local account = need(ROSTER[index], "gone")
    local player = players.open(account, 1)
    players.prepare(player)
    return player
end

-- Whether the player is one of them rather than someone who logs in.
function peers.is(player)
    return lists.find(ROSTER, function(account) return account == player.account end) ~= nil
end

return peers
