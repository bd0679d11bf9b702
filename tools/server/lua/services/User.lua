local User = service("User")

-- A proposed name fits the naming page, which keeps eight characters of a name.
local FIRST = { "Ash", "Bram", "Dara", "Gale", "Holt", "Ivy", "Juno", "Oren", "Cade", "Nell" }
local LAST = { "Fen", "Oak", "Vale", "Moor", "Hale", "Reed", "Cole", "Lind" }
local LONGEST = 8

function User.get(player)
    return { user = user.record(player) }
end

function User.privileges(player)
    return { privileges = user.privileges(player) }
end

function User.randName()
    local first = lists.pick(FIRST)
    local fitting = lists.filter(LAST, function(last) return #first + 1 + #last <= LONGEST end)
    return { name = #fitting > 0 and first .. " " .. lists.pick(fitting) or first }
end

-- From now on the platform lists this server among the account's own.
function User.registerToPlat(player)
    player.registered = true
end
