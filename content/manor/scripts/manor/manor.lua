-- The manor: three fields that ripen in turn, each harvested for coins once ripe, and the steward who keeps them.
local screen = require("screen")
local view = screen.open("manor.manor", "ui/ccb/manor/manor")

local STEWARD = 102
local fields = {}

local function serverTime() return GameManager:sharedGameManager():getServerTime() end

local function showFields()
    for index = 1, 3 do
        local field, prefix = type(fields[index]) == "table" and fields[index] or nil, "m_pField" .. index
        local left = field and screen.count(field.ripe_ts) - serverTime() or 0
        view:node(prefix .. "Ripe"):setVisible(field ~= nil and left <= 0)
        view:node(prefix .. "Growing"):setVisible(field ~= nil and left > 0)
        view:node(prefix .. "Harvest"):setVisible(field ~= nil and left <= 0)
        local minutes = math.ceil(left / 60)
        view:label(prefix .. "Time"):setString(left > 0 and screen.text("ManorRipeIn%d%d", math.floor(minutes / 60), minutes % 60) or screen.text("ManorRipe"))
        view:label(prefix .. "Yield"):setString(field and screen.text("ManorYield%d", screen.count(field.coins)) or "")
    end
end

local function harvest(index)
    view:request("Manor", "harvest", { id = index }, function(data, args)
        fields = screen.table(data.fields)
        showFields()
        screen.showAwards(args)
    end)
end

for index = 1, 3 do view:on("onHarvest" .. index, function() harvest(index) end) end
view:typed("m_pSteward", "WarriorHeadSmall"):setWarriorInfo(WarriorCurInfo:create(STEWARD))
view:on("onSteward", function() view:showHero(STEWARD) end)
view:on("onBack", screen.goHome)
screen.events():registerScriptObserver(view.host, screen.goHome, "manor onback")

-- The fields follow the clock while the screen is shown: a time counts down and a ripe field offers its harvest.
local shownAt = serverTime()
view.root:runAction(LuaCallFuncInterval:create(10 ^ 9, function()
    if serverTime() ~= shownAt then
        shownAt = serverTime()
        showFields()
    end
end))

showFields()
view:request("Manor", "get", {}, function(data)
    fields = screen.table(data.fields)
    showFields()
end)
