-- The festivals: each one open at the player's level gives its gift once, and names the hero who hosts it. Opened
-- with an activity's type, the screen shows that activity instead: the soul exchange (16).
local screen = require("screen")
local SOUL_EXCHANGE = 16

local shown = this:getUserObject()
if shown and tolua.cast(shown, "Integer"):getValue() == SOUL_EXCHANGE then
    require("activity.soulExchange")(screen)
    return
end

local view = screen.open("activity.activity", "ui/ccb/activity/festivals")

local festivals, claimed = {}, {}
local level = DataManager:sharedDataManager():getUserModel():getUserInfo():getUserLv()
for _, festival in ipairs(screen.rows("data/festival", { "id", "name", "description", "level", "item", "count", "hero" })) do
    if festival.level <= level then festivals[#festivals + 1] = festival end
end

local function fill(cell, index)
    local festival = festivals[index]
    cell:label("m_pName"):setString(festival.name)
    cell:label("m_pDesc"):setString(festival.description)
    cell:label("m_pLevel"):setString(screen.text("FestivalLevel%d", festival.level))
    cell:typed("m_pAward", "AwardItemSmall"):updateView(Drop:create(ItemInfo:create(festival.item, festival.count)))
    cell:typed("m_pHost", "WarriorHeadSmall"):setWarriorInfo(WarriorCurInfo:create(festival.hero))
    cell:node("m_pClaim"):setVisible(not claimed[festival.id])
    cell:node("m_pClaimed"):setVisible(claimed[festival.id] == true)
    cell:on("onClaim", function()
        view:request("Festival", "claim", { id = festival.id }, function(_, args)
            claimed[festival.id] = true
            view.table:reloadData()
            screen.showAwards(args)
        end)
    end)
    cell:on("onGift", function() view:showItem(festival.item, festival.count) end)
    cell:on("onHost", function() view:showHero(festival.hero) end)
end

view.table = view:list("m_pList", "ui/ccb/activity/festivalCell", 612, 150, function() return #festivals end, fill)
view:label("m_pEmpty"):setVisible(#festivals == 0)
view:on("onBack", screen.goHome)

view:request("Festival", "get", {}, function(data)
    claimed = {}
    for _, id in ipairs(screen.table(data.claimed)) do claimed[id] = true end
    view.table:reloadData()
end)
