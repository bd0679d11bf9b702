local Mall = service("Mall")

local function offers()
    return lists.map(tables.rows("products"), function(row)
        return { id = row.id, unit_price = row.price, pay_type = 1, if_time = false, end_ts = 0 }
    end)
end

protocol.onInit(function(_, data) data.products = offers() end)

function Mall.get()
    return { products = offers() }
end
