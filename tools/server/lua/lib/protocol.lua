-- Routes requests to services, pages and controls, and frames the replies.
local chaos = require("lib.chaos")
local protocol = {}

-- Their replies begin with a battle record's length, even when they are errors.
protocol.battles = {}
for name in ([[Challenge_challenge Challenge_challengeBoss Challenge_challengeNpc CrossCup_report Cup_mRep
    DragonValley_battleStart Explore_exec Friend_go Friend_hGo GuildBoss_rob GuildExplore_fight Hero_battle Hunt_attack
    SoulRoad_attack Tower_fight]]):gmatch("%S+") do
    protocol.battles[name] = true
end

-- For the controls: what was asked, what went wrong here, and replies that replace the next of their name.
protocol.log, protocol.faults, protocol.replacements = {}, {}, {}
-- The functions behind /control/NAME; each takes the posted JSON and may return some.
protocol.controls = {}
-- The controls that a driver calls all the time. They touch no stored state, so they need no transaction.
local FREQUENT = { tick = true, faults = true }

local LOG_LIMIT = 10000
local services, pages, initHooks, replyHooks = {}, {}, {}, {}

-- The table of a service's methods, to which any file may add. A method takes (player, args, request) and returns the
-- reply's "data"; one of a battle returns the record's bytes as well.
function protocol.service(name)
    services[name] = services[name] or {}
    return services[name]
end

-- Serves the paths that match a Lua pattern, without a login. `serve(request, captures...)` returns a response:
-- { body, status, type, cookie }. `name` is the page's name in the log.
function protocol.page(name, pattern, serve)
    pages[#pages + 1] = { name = name, pattern = pattern, serve = serve }
end

-- `hook(player, data)` adds a feature's members to the "data" of System_init.
function protocol.onInit(hook)
    initHooks[#initHooks + 1] = hook
end

-- `hook(player, data)` may add members to the "data" of any request that a service answers.
function protocol.onReply(hook)
    replyHooks[#replyHooks + 1] = hook
end

function protocol.addInitData(player, data)
    for _, hook in ipairs(initHooks) do hook(player, data) end
    return data
end

function protocol.plain(value)
    return { body = json.encode(value), type = "application/json" }
end

function protocol.envelope(data, code)
    return protocol.plain({ code = code or "0000", data = next(data or {}) and data or json.object(), ts = clock.now() })
end

function protocol.needOpen()
    need(not store.section("status").maintenance, "maintenance")
end

-- Logs the player in; returns the response's cookie.
function protocol.openSession(player)
    player.session = shell.newToken()
    store.section("status").lastLogin = player.uid
    return "session=" .. player.session .. "; Path=/; HttpOnly"
end

local function sessionPlayer(request)
    local token = need(request.cookie:match("session=(%x+)"), "notLoggedIn")
    return need(lists.find(players.all(), function(player) return player.session == token end), "notLoggedIn")
end

local function noteFault(text)
    io.stderr:write("tarv-server: ", text, "\n")
    table.insert(protocol.faults, text)
end

-- Runs `work` and keeps its changes, or undoes them and gives nil and an error code.
local function transact(name, work)
    local ok, result = xpcall(function()
        local response = work()
        store.commit()
        return response
    end, function(problem) return type(problem) == "table" and problem or debug.traceback(tostring(problem), 2) end)
    if ok then return result end
    store.rollBack()
    if type(result) == "table" then return nil, result.code end
    noteFault(name .. ": " .. result)
    return nil, errors.codes.fault
end

local function framed(name, response, record)
    if not protocol.battles[name] then return response end
    record = record or ""
    assert(#record < 2 ^ 16, "the battle record is too long")
    local length = string.char(#record % 256, math.floor(#record / 256))
    return { body = length .. record .. response.body, type = "application/octet-stream" }
end

local function callService(name, args, request)
    local method = (services[request.query.s] or {})[request.query.m]
    if not method then
        noteFault("unknown request " .. name)
        errors.refuse("unknownRequest")
    end
    protocol.needOpen()
    local player = sessionPlayer(request)
    players.prepare(player)
    local data, record = method(player, need(type(args) == "table" and args), request)
    data = data or {}
    for _, hook in ipairs(replyHooks) do hook(player, data) end
    return framed(name, protocol.envelope(data), record)
end

-- The request's name, its arguments for the log, and the work that answers it.
local function route(request)
    if request.path:find("/interface%.php$") then
        local name = (request.query.s or "") .. "_" .. (request.query.m or "")
        local text = request.query.a or "{}"
        return name, json.decode(text), function() return callService(name, json.decode(text), request) end
    end
    for _, page in ipairs(pages) do
        if request.path:find(page.pattern) then
            return page.name, nil, function() return page.serve(request, request.path:match(page.pattern)) end
        end
    end
    return request.path, nil, function() return { status = 404, body = "No such page." } end
end

local function control(name, request)
    local run = protocol.controls[name]
    if not run then return { status = 404, body = "No such control." } end
    if FREQUENT[name] then return protocol.plain(run() or json.object()) end
    local response, code = transact(name, function()
        local args = request.body == "" and {} or json.decode(request.body)
        return protocol.plain(run(need(type(args) == "table" and args)) or json.object())
    end)
    return response or { status = 400, body = "Error " .. code }
end

function protocol.answer(request)
    local controlName = request.path:match("^/control/(%w+)$")
    if controlName then return control(controlName, request) end

    local name, args, work = route(request)
    if #protocol.log == LOG_LIMIT then table.remove(protocol.log, 1) end
    table.insert(protocol.log, { name = name, args = type(args) == "table" and next(args) and args or json.object() })

    local replacement = table.remove(protocol.replacements[name] or {}, 1)
    if replacement then
        -- A bare envelope in place of a battle gets an empty record.
        local bare = protocol.battles[name] and replacement.body and json.decode(replacement.body)
        if bare then replacement.body = framed(name, replacement).body end
        return replacement
    end
    local response, code = transact(name, work)
    response = response or framed(name, protocol.envelope(nil, code))
    return request.path:find("/interface%.php$") and chaos.spoil(response) or response
end

return protocol
