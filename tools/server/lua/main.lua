-- Loads the library as globals, then every service, and gives the shell the function that answers a request.
package.path = shell.scriptFolder .. "?.lua"
math.randomseed(shell.seed or os.time())

lists = require("lib.lists")
json = require("lib.json")
tables = require("lib.tables")
store = require("lib.store")
clock = require("lib.clock")
errors = require("lib.errors")
need, uint = errors.need, errors.uint
players = require("lib.players")
peers = require("lib.peers")
awards = require("lib.awards")
protocol = require("lib.protocol")
service = protocol.service
user = require("lib.user")
bag = require("lib.bag")
heroes = require("lib.heroes")
lineUp = require("lib.lineUp")
gear = require("lib.gear")
battle = require("lib.battle")

setmetatable(_G, {
    __index = function(_, name) error("unknown global " .. name, 2) end,
    __newindex = function(_, name) error("new global " .. name, 2) end,
})

local files = shell.listFolder(shell.scriptFolder .. "services")
table.sort(files)
for _, file in ipairs(files) do
    local name = file:match("^(.*)%.lua$")
    if name then require("services." .. name) end
end

return protocol.answer
