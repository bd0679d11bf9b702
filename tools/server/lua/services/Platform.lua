-- The pages of the platform and of the check-version server.
local page = protocol.page

local SERVERS = {
    { id = 1, name = "Ember Vale", s = 1 },
    { id = 2, name = "Frost Ridge", s = 0 },
    { id = 3, name = "Dawn Peak", s = 2 },
}
local TOKEN_SECONDS = 30 * clock.DAY

local function account(request)
    return need(request.query.u and request.query.u:match("^%s*(%S.-)%s*$"))
end

local function signature(name, expiry)
    local secret = store.section("platform", function(platform) platform.secret = shell.newToken() end).secret
    return shell.md5(secret .. ":" .. name .. ":" .. expiry)
end

local function logIn(name, server)
    protocol.needOpen()
    local player = players.open(name, need(SERVERS[tonumber(server)], "gone").id)
    player.user.last_login_ts = clock.now()
    local response = protocol.envelope()
    response.cookie = protocol.openSession(player)
    return response, player
end

-- A page of a title and its paragraphs; a paragraph of the form "## Heading" is a heading.
local function webPage(name, title, ...)
    local parts = {}
    for _, text in ipairs({ ... }) do
        local heading = text:match("^## (.*)$")
        parts[#parts + 1] = heading and ("<h2>%s</h2>"):format(heading) or ("<p>%s</p>"):format(text)
    end
    page("Platform_" .. name, "/" .. name .. "%.html$", function()
        local body = ("<html><head><title>%s</title></head><body><h1>%s</h1>%s</body></html>"):format(title, title,
            table.concat(parts))
        return { body = body, type = "text/html; charset=utf-8" }
    end)
end

page("Platform_getServerList", "^/server%.php$", function() return protocol.plain(SERVERS) end)

-- The packed content of a newer resource version, when one is served; otherwise the game's own.
local resources = { folder = shell.resourceFolder ~= "" and shell.resourceFolder or nil }

function protocol.controls.resources(args)
    resources.folder = args.folder
end

local function resourceFolder()
    return resources.folder or shell.contentFolder
end

page("Platform_getVersion", "^/version%.php$", function()
    local shipped = json.decode(shell.readFile(resourceFolder(), "platform/version.json") or "{}")
    return protocol.plain({ version = shell.version:match("^(.*)%."), res = shipped.res or "0", folder = "resources" })
end)

-- "/resources/VERSION.RES/FILE"; the file list first, so that it has a name of its own.
local function serveResource(_, name)
    local bytes = shell.readFile(resourceFolder(), name)
    if not bytes then return { status = 404, body = "No such file." } end
    return { body = bytes, type = "application/octet-stream" }
end
page("Platform_getFileVersion", "^/resources/[^/]+/(platform/version%.txt%.varne)$", serveResource)
page("Platform_getResource", "^/resources/[^/]+/(.+)$", serveResource)

page("Platform_getPackURL", "^/download%.php$", function()
    return protocol.plain({ url = tables.row("platform/config", "checkVersionUrl").value .. "/download.html" })
end)

page("Platform_checkMaint", "/checkMaint%.php$", function()
    protocol.needOpen()
    return protocol.envelope()
end)

page("Platform_getMyServerList", "/servers%.php$", function(request)
    return protocol.envelope({
        servers = lists.map(players.all(), function(player)
            return player.account == request.query.u and player.registered and player.server or nil
        end),
    })
end)

-- Stands in for the platform's check of an account plug-in's session.
page("Platform_loginSetToken", "/login_cb%.php$", function(request)
    local name, expiry = account(request), tostring(clock.now() + TOKEN_SECONDS)
    return protocol.envelope({ plat_id = name, plat_name = name, plat_auth = { expire = expiry, sig = signature(name, expiry) } })
end)

page("Platform_refresh", "/refresh%.php$", function()
    return protocol.envelope({ access_token = shell.newToken(), expires_in = tostring(TOKEN_SECONDS) })
end)

-- By typed name, or with the token of the page above, which must then be good.
page("Platform_login", "^/s(%d+)/[^/]*/login%.php$", function(request, server)
    local name, expiry, token = account(request), request.query.e, request.query.s
    if expiry or token then
        need(expiry and token == signature(name, expiry) and tonumber(expiry) > clock.now(), "platformLogin")
    end
    return logIn(name, server)
end)

page("Platform_login", "^/s(%d+)/[^/]*/guess_login%.php$", function(request, server)
    local response, player = logIn("guest:" .. account(request), server)
    if player.user.name == player.account then player.user.name = "Guest " .. player.uid end
    return response
end)

webPage("maint", "Maintenance", "The beacons are being tended. Please come back in a little while.")
webPage("download", "A new version", "Build the newest Tarv to go on playing.")
webPage("forum", "Wardens' forum", "Here the Wardens of the Ember Vale trade tales and tactics.")
webPage("guide", "A Warden's guide", "Gather heroes, arm them well, and relight the beacons one by one.",
    "## Heroes and the line-up",
    "Summon heroes in Summon: the bronze summon is free every ten minutes. Put your best heroes in the line-up; heroes who share a fate fight better side by side.",
    "## The campaign",
    "Each stage takes a few runs, the last of them a battle. A stage won without a fallen hero earns three stars. Once a stage is cleared you may sweep it to save time. The Hero Trials open after the first chapter.",
    "## Gear",
    "Enhance equipment with coins in Gear, and refine it. Alchemy pills and stars make your heroes stronger still.",
    "## Daily tasks",
    "Daily Activeness lists the day's tasks. Each task done earns its points, and the points open the four boxes. The tasks and the points start afresh every day.",
    "## The arena and the tower",
    "In the arena you challenge those ranked above you; a win takes their rank. In the tower, pick a difficulty for each floor: the harder it is, the more power and points it gives. On a floor that you have climbed before the fight is not shown, only its outcome.",
    "## Your guild",
    "Join a guild to check in every day, fight the guild boss with your mates, and shop in the guild's store.")
