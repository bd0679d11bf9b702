-- A weekly event, the one whose navigation type the game handed over: its weather today and its three bounties,
-- each hunted a few times a day for its reward.
local screen = require("screen")
local view = screen.open("weekly.weekly", "ui/ccb/weekly/weekly")

local event = tolua.cast(view.host:getUserObject(), "Integer"):getValue()
local weekly = DataManager:sharedDataManager():getWeeklyModel()
local bounties, hunts = {}, 0
for _, bounty in ipairs(screen.rows("data/weekly_bounty", { "row", "screen", "hero", "item", "count" })) do
    if bounty.screen == event then bounties[#bounties + 1] = bounty end
end

view:label("m_pTitle"):setString(screen.text("WeeklyTitle" .. event))
view:label("m_pLore"):setString(screen.text("WeeklyLore" .. event))

local WEATHERS = 5

local function weatherText(weather)
    if not weekly:isWeeklyActive(event) then return screen.text("WeeklyClosed") end
    if weather < 0 or weather >= WEATHERS or weather % 1 ~= 0 then return screen.text("WeeklyWeatherUnknown") end
    return screen.text("WeeklyWeather" .. weather)
end

local function showState(weather)
    local running = weekly:isWeeklyActive(event)
    view:label("m_pWeather"):setString(weatherText(weather))
    view:label("m_pHunts"):setString(screen.text("WeeklyHunts%d", hunts))
    for index, bounty in ipairs(bounties) do
        local prefix = "m_pBounty" .. index
        view:typed(prefix .. "Head", "WarriorHeadSmall"):setWarriorInfo(WarriorCurInfo:create(bounty.hero))
        view:typed(prefix .. "Award", "AwardItemSmall"):updateView(Drop:create(ItemInfo:create(bounty.item, bounty.count)))
        view:node(prefix .. "Hunt"):setVisible(running and hunts > 0)
    end
end

local function hunt(index)
    view:request("Weekly", "hunt", { type = event, bounty = bounties[index].row }, function(data, args)
        hunts = screen.count(data.hunts)
        showState(screen.number(screen.table(data.weeklyActivity).weather))
        screen.showAwards(args)
    end)
end

for index, bounty in ipairs(bounties) do
    view:on("onHunt" .. index, function() hunt(index) end)
    view:on("onHead" .. index, function() view:showHero(bounty.hero) end)
    view:on("onAward" .. index, function() view:showItem(bounty.item, bounty.count) end)
end
view:on("onBack", screen.goHome)
screen.events():registerScriptObserver(view.host, screen.goHome, "weekly onback")

showState(0)
view:request("Weekly", "get", { type = event }, function(data)
    hunts = screen.count(data.hunts)
    showState(screen.number(screen.table(data.weeklyActivity).weather))
end)
