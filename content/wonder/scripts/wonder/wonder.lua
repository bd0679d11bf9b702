-- The wonders of the Vale: travellers met on the campaign, who ask for a tribute of items in three steps and give
-- honour for each.
local screen = require("screen")
local view = screen.open("wonder.wonder", "ui/ccb/wonder/wonder")

local wonders = DataManager:sharedDataManager():getWonderModel()
local items = DataManager:sharedDataManager():getItemModel()
local tributes, given, honour = {}, {}, 0
for _, row in ipairs(screen.rows("data/wonder_tribute", { "id" })) do
    tributes[#tributes + 1] = wonders:getWonderTributeInfoById(row.id)
end

local STEPS = { "getNum1", "getHonor1", "getNum2", "getHonor2", "getNum3", "getHonor3" }
local function step(tribute, index) return tribute[STEPS[index * 2 - 1]](tribute), tribute[STEPS[index * 2]](tribute) end

local function showHonour() view:label("m_pHonour"):setString(screen.text("WonderHonour%d", honour)) end

local function fill(cell, index)
    local tribute = tributes[index]
    local done = math.max(0, math.min(math.floor(given[tribute:getId()] or 0), 3))
    local dialogue = wonders:getWonderTributeDialogInfoById(tribute:getDialogId(), done)
    cell:label("m_pWords"):setString(dialogue and dialogue:getDialog() or "")
    cell:typed("m_pTraveller", "WarriorHeadSmall"):setWarriorInfo(WarriorCurInfo:create(tribute:getWarriorId()))
    cell:on("onTraveller", function() view:showHero(tribute:getWarriorId()) end)
    local count, gain = step(tribute, math.min(done + 1, 3))
    cell:typed("m_pItem", "AwardItemSmall"):updateView(Drop:create(ItemInfo:create(tribute:getItemId(), count)))
    cell:on("onItem", function() view:showItem(tribute:getItemId(), count) end)
    cell:label("m_pStep"):setString(screen.text("WonderStep%d%d", math.min(done + 1, 3), 3))
    cell:label("m_pGain"):setString(screen.text("WonderGain%d", gain))
    cell:node("m_pGive"):setVisible(done < 3)
    cell:node("m_pDone"):setVisible(done >= 3)
    cell:typed("m_pGiveButton", "MenuItem"):setReady(items:getItemNum(tribute:getItemId()) >= count)
    cell:on("onGive", function()
        view:request("Wonder", "tribute", { id = tribute:getId(), step = done + 1 }, function(data, args)
            given[tribute:getId()], honour = screen.count(data.step), screen.count(data.honour)
            showHonour()
            view.table:reloadData()
            screen.showAwards(args)
        end)
    end)
end

view.table = view:list("m_pList", "ui/ccb/wonder/wonderCell", 612, 172, function() return #tributes end, fill)
view:on("onBack", screen.goHome)
showHonour()

view:request("Wonder", "get", {}, function(data)
    honour, given = screen.count(data.honour), {}
    for _, entry in ipairs(screen.table(data.tributes)) do
        entry = screen.table(entry)
        if entry.id ~= nil then given[entry.id] = screen.count(entry.step) end
    end
    showHonour()
    view.table:reloadData()
end)
