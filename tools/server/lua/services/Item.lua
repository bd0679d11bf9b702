local Item = service("Item")

local EQUIP, ITEM, SOUL = awards.EQUIP, awards.ITEM, awards.SOUL
local CHARTER = { item = 2006, privilege = 5, seconds = 7 * clock.DAY }

-- An item gives one of its awards. Packages give all of their rows in the table vip_box.
local CONTENTS = {
    [2001] = { { awards.POWER, 0, 20 } },
    [2002] = { { awards.POWER, 0, 60 } },
    [2004] = { { awards.COIN, 0, 10000 } },
    [2005] = { { awards.POINT, 0, 50 } },
    [3001] = { { EQUIP, 10101 }, { EQUIP, 20101 }, { EQUIP, 30101 }, { EQUIP, 40101 }, { ITEM, 5001, 5, weight = 2 } },
    [3002] = { { EQUIP, 10201 }, { EQUIP, 20202 }, { EQUIP, 30201 }, { EQUIP, 40202 }, { ITEM, 5002, 5, weight = 2 } },
    [3003] = { { EQUIP, 10302 }, { EQUIP, 20301 }, { EQUIP, 30302 }, { EQUIP, 40301 }, { ITEM, 5009, 5, weight = 2 } },
    [3021] = { { SOUL, 201, 10 }, { SOUL, 204, 10 }, { SOUL, 305, 5 }, { SOUL, 308, 5 } },
    [3031] = { { EQUIP, 10301 } },
}

function Item.getItems(player)
    return { items = bag.stacks(player) }
end

function Item.getItem(player, args)
    return { item = bag.stack(player, need(tables.row("items", args.id), "gone").id) }
end

-- The client takes "useNum" of the item, and its keys, from its bag itself.
function Item.useItem(player, args)
    local item = need(tables.row("items", args.id), "gone")
    need(item.usable == 1)
    local data = { useNum = item.keyItem == item.id and item.keyCount or 1 }
    bag.take(player, item.id, data.useNum)
    if item.keyItem ~= 0 and item.keyItem ~= item.id then bag.take(player, item.keyItem, item.keyCount) end

    if item.id == tables.config("ITEM_CHANGE_NAME") then
        user.rename(player, args.newName)
        data.user = user.record(player)
    elseif item.id == CHARTER.item then
        user.grantPrivilege(player, CHARTER.privilege, CHARTER.seconds)
    else
        local contents = CONTENTS[item.id] and { lists.pick(CONTENTS[item.id]) } or tables.where("vip_box", { package = item.id })
        assert(#contents > 0, "nothing is inside item " .. item.id)
        data.drops = awards.grantAll(player, contents)
    end
    return data
end

function Item.compose(player, args)
    local recipe = tables.where("gundam_material_compose", { id = uint(args.id) })
    local product = need(recipe[1], "gone")
    need(player.user.lv >= product.unlockLevel, "level")
    local used = lists.map(recipe, function(row) return bag.take(player, row.needId, row.needCount) end)
    return { items_change = used, drops = awards.grantAll(player, { product }) }
end
