-- Every kind of award, alone and in a list, as the game shows it when a reply brings it.
login()

local function award(drops)
    server.next("Item_compose", { body = { code = "0000", data = { drops = drops } } })
    request("Item", "compose", { id = 5005 })
end

local kinds = {
    { name = "item", drop = { type = 1, item = { itemId = 2001, num = 3 } }, shows = { "x3" } },
    { name = "equip", drop = { type = 3, equip = { id = 9001, eid = 10301, lv = 1 } }, shows = { "Emberbrand" } },
    { name = "soul", drop = { type = 4, soul = { wid = 102, num = 12 } }, shows = { "x12" } },
    { name = "warrior", drop = { type = 5, warrior = { wid = 103, lv = 1 } }, shows = { "New Hero" } },
    { name = "coin", drop = { type = 6, coin = 5000000000 }, shows = { "x5000000000" } },
    { name = "point", drop = { type = 7, point = 300 }, shows = { "x300" } },
    { name = "vip", drop = { type = 9, vip = 3 }, shows = { "VIP Reward" } },
    { name = "power", drop = { type = 12, power = 30 }, shows = { "x30" } },
    { name = "dress", drop = { type = 15, dress = { id = 501, lv = 1 } }, shows = { "Beacon Regalia" } },
    { name = "pill", drop = { type = 20, pill = { id = 9101, aid = 712, lv = 1 } }, shows = { "Fine Sky Pill" } },
    { name = "chi", drop = { type = 21, chi = 80 }, shows = { "x80" } },
    { name = "gundam", drop = { type = 26, gundam = { id = 9201, gundamId = 601, lv = 1 } }, shows = { "Copper Sentinel" } },
    { name = "frag", drop = { type = 27, gundamPiece = { gundamId = 602, num = 5 } }, shows = { "x5" } },
    { name = "star", drop = { type = 31, star = { id = 9301, sid = 811, lv = 1 } }, shows = { "x1" } },
}

for _, kind in ipairs(kinds) do
    award({ kind.drop })
    waitFor("AwardItemView")
    for _, words in ipairs(kind.shows) do assert(shows(words), kind.name .. " shows " .. words) end
    shot("award-" .. kind.name)
    tap{"OK", within = "AwardItemView"}
    assert(not shows("AwardItemView"), kind.name .. " closes")
end

-- Four awards make two rows, the second with one icon; the share button posts the share text and closes.
local four = {}
for i = 1, 4 do four[i] = kinds[i].drop end
award(four)
waitFor("AwardListView")
equal(count("AwardItemSmall"), 4)
assert(shows("Emberbrand") and shows("x12"))
shot("award-list")
tap{"Share", within = "AwardListView"}
assert(not shows("AwardListView"))
