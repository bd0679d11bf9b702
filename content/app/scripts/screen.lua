-- What the script-run screens share: their layout and lists, their requests, their awards and their info views.
--
--     local view = require("screen").open("wonder.wonder", "ui/ccb/wonder/wonder")
--
-- A module runs once per script state, so each screen takes itself out of the loaded modules as it starts: the next
-- visit runs it again on its new host.
local screen = {}
screen.__index = screen

-- The screen on the host that the game hands over as "this", with the layout read below the host's own views.
function screen.open(module, layout)
    package.loaded[module] = nil
    local view = setmetatable({ host = this, proxy = LayoutProxy:create(), shown = true, cells = {} }, screen)
    view.host:cacheMember(view.proxy)
    view.host:registerScriptHandler(function(event)
        if event == "dealloc" then view.shown = false end
    end)
    view.root = view.proxy:readCCBFromFile(layout)
    view.host:addChild(view.root)
    return view
end

function screen:node(name) return self.proxy:getNode(name) end
-- A node of the layout as its own class, such as a game widget, which the proxy gives as a plain node.
function screen:typed(name, type) return tolua.cast(self.proxy:getNode(name), type) end
function screen:label(name) return self:typed(name, "Label") end
function screen:on(callback, action) self.proxy:handleMenuEvent(callback, action) end

function screen.text(key, ...)
    local text = Lang:sharedLang():getLocalString(key)
    if select("#", ...) > 0 then return string.format(text, ...) end
    return text
end

-- Rows of a data table, each a table of its columns under the names given, in the table's order.
function screen.rows(table, columns)
    local rows = {}
    for _, fields in ipairs(CSVDecoder:create(table):getData()) do
        local row = {}
        for column, name in ipairs(columns) do row[name] = tonumber(fields[column]) or fields[column] end
        rows[#rows + 1] = row
    end
    return rows
end

-- A vertical list in the container named, of `count()` rows read from the cell layout; `fill(cell, index)` fills a
-- row, whose members `cell:label(name)` and callbacks `cell:on(name, action)` are its own.
function screen:list(containerName, cellLayout, width, height, count, fill)
    local container = self:node(containerName)
    local handler = LuaEventHandler:create(function(event, table, index, recycled)
        if event == "numberOfCells" then return count() end
        if event == "cellSize" then return Size(width, height) end
        if event ~= "cellAtIndex" then return end
        local cell = recycled
        if not cell then
            cell = TableViewCell:create()
            local row = setmetatable({ proxy = LayoutProxy:create(), shown = true }, screen)
            cell:addChild(row.proxy:readCCBFromFile(cellLayout))
            self.host:cacheMember(row.proxy)
            self.cells[cell] = row
        end
        fill(self.cells[cell], index + 1)
        return cell
    end)
    local list = LuaTableView:createWithHandler(handler, container:getContentSize())
    container:addChild(list)
    return list
end

-- A reply's members as the screens read them: a member of another type reads as none.
function screen.number(value) return tonumber(value) or 0 end
-- A count or a time, bounded as the game's own screens read one: a whole number from 0 to 2^32 - 1.
local MOST_COUNTED = 4294967295
function screen.count(value)
    local number = tonumber(value)
    if number == nil or number ~= number then return 0 end
    return math.floor(math.max(0, math.min(number, MOST_COUNTED)))
end
function screen.table(value) return type(value) == "table" and value or {} end

-- Sends a request; `onReply(data, args)` hears a successful reply while the screen is still there. A refusal shows
-- its own tip, and a reply that is no envelope is dropped.
function screen:request(service, method, args, onReply)
    local client = GameManager:sharedGameManager():getHttpClient()
    client:requestFromLua(function(record, body)
        local read, reply = pcall(json.decode, body)
        if not self.shown or not read or type(reply) ~= "table" or reply.code ~= "0000" then return end
        onReply(screen.table(reply.data), json.decode(record).a)
    end, service, method, json.encode(args or {}))
end

-- The game's notifications, through the notifier's own base.
function screen.events() return NotificationCenter:sharedNotificationCenter().__Notification__ end

-- The award popup of what a reply granted.
function screen.showAwards(args) screen.events():postNotification("show drops", Integer:create(args.uuid)) end

-- Details inside the host: of a hero, of a stack of items.
function screen:showHero(id) self.host:showInfoView(kWarriorInfo, WarriorCurInfo:create(id)) end
function screen:showItem(id, count) self.host:showInfoView(kItemInfo, ItemInfo:create(id, count)) end

function screen.goHome() Game:sharedGame():NavigateTo(kNavHome) end

return screen
