local User = service("User")

local FIRST = { "Ash", "Bram", "Cinder", "Dara", "Ember", "Flint", "Gale", "Holt", "Ivy", "Juno", "Kestrel", "Rowan" }
local LAST = { "Brightvale", "Coalhand", "Dawnward", "Farlight", "Highpeak", "Kindler", "Stonehearth", "Wickford" }

function User.get(player)
    return { user = user.record(player) }
end

function User.privileges(player)
    return { privileges = user.privileges(player) }
end

function User.randName()
    return { name = lists.pick(FIRST) .. " " .. lists.pick(LAST) }
end

-- From now on the platform lists this server among the account's own.
function User.registerToPlat(player)
    player.registered = true
end
