local errors = {}

-- The codes that any service may use. A feature's own are in its error_tips table.
errors.codes = {
    invalid = "1001",
    coins = "1002",
    points = "1003",
    power = "1004",
    items = "1005",
    level = "1006",
    vip = "1007",
    claimed = "1008",
    attempts = "1009",
    notReady = "1010",
    gone = "1011",
    nameTaken = "1012",
    limit = "1013",
    nameRefused = "1014",
    platformLogin = "8999",
    notLoggedIn = "9000",
    maintenance = "9005",
    fault = "9998",
    unknownRequest = "9999",
}

-- Ends the request with a code, or the name of one above, and undoes all that it changed.
function errors.refuse(code)
    error({ code = errors.codes[code] or assert(tostring(code):match("^%d%d%d%d$"), "unknown error " .. code) })
end

-- The value, unless it is nil or false; then the request is refused, by default as invalid.
function errors.need(value, code)
    return value or errors.refuse(code or "invalid")
end

-- An argument that must be a whole number from `least` (or 0) to `most`.
function errors.uint(value, least, most)
    errors.need(type(value) == "number" and value % 1 == 0 and value >= (least or 0) and value <= (most or 2 ^ 32 - 1))
    return value
end

return errors
