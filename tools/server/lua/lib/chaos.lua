-- A seeded fault mode for tests of bad networks: one game reply in so many is dropped or mangled.
local chaos = { every = 0, state = 1 }

-- Its own generator, so that the game's draws stay those of a run without faults.
local function draw(limit)
    chaos.state = chaos.state * 16807 % 2147483647
    return chaos.state % limit + 1
end

-- `every` 0 ends the mode; a `seed` starts the draws anew.
function chaos.set(args)
    chaos.every = args.every or 0
    if args.seed then chaos.state = args.seed % 2147483646 + 1 end
end

local function mangled(body)
    if #body == 0 then return "{" end
    local at = draw(#body)
    local kind = draw(3)
    if kind == 1 then return body:sub(1, at - 1) end
    if kind == 2 then return body:sub(1, at - 1) .. string.char(draw(256) - 1) .. body:sub(at + 1) end
    return body:sub(1, at - 1) .. body:sub(at):reverse()
end

-- The response as it reaches the game: unchanged, never sent, or with a damaged body.
function chaos.spoil(response)
    if chaos.every <= 0 or draw(chaos.every) > 1 then return response end
    if draw(2) == 1 then return { drop = true } end
    response.body = mangled(response.body or "")
    return response
end

return chaos
