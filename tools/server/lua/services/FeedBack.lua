-- What players write to the game's keepers; they read it elsewhere.
local FeedBack = service("FeedBack")

local LONGEST = 2000 -- characters

players.share("feedback", function() end) -- the texts, oldest first, with their times

function FeedBack.add(player, args)
    local content = need(type(args.content) == "string" and args.content:match("^%s*(.-)%s*$"))
    local _, length = content:gsub("[^\128-\191]", "")
    need(length >= 10 and length <= LONGEST)
    table.insert(player.feedback, { content = content, ts = clock.now() })
    return {}
end
