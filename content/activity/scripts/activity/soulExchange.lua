-- The soul exchange, which the activities screen shows when it is opened for it: the soul points that summons
-- earned, spent on the souls of the heroes on offer.
return function(screen)
    local view = screen.open("activity.activity", "ui/ccb/activity/soulExchange")
    local offers = screen.rows("data/soul_exchange", { "id", "hero", "souls", "price" })
    local exchange = DataManager:sharedDataManager():getActivityModel()

    local function points() return exchange:getSoulPointInfo():getSoulPoint() end

    -- An exchange that the points do not pay for looks shut; its tap still says why.
    local function showPoints()
        view:label("m_pPoints"):setString(tostring(points()))
        if view.table then view.table:reloadData() end
    end

    local function fill(cell, index)
        local offer = offers[index]
        local souls = SoulInfo:create(offer.hero, offer.souls)
        local base = souls:getBaseInfo()
        cell:typed("m_pHead", "WarriorHeadSmall"):setWarriorInfo(WarriorCurInfo:create(offer.hero))
        cell:label("m_pName"):setString(base and base:getWarriorName() or "")
        cell:label("m_pSouls"):setString(screen.text("SoulShopSouls%d", offer.souls))
        cell:label("m_pPrice"):setString(tostring(offer.price))
        cell:typed("m_pExchange", "MenuItem"):setReady(points() >= offer.price)
        cell:on("onHero", function() view:showHero(offer.hero) end)
        cell:on("onExchange", function()
            view:request("Activity", "exchange", { id = offer.id }, function(_, args)
                showPoints()
                screen.showAwards(args)
            end)
        end)
    end

    view.table = view:list("m_pList", "ui/ccb/activity/soulExchangeCell", 612, 140, function() return #offers end, fill)
    -- Opened from the summons, it leads back there.
    view:on("onBack", function() Game:sharedGame():NavigateTo(kNavLottery) end)
    exchange.__Notification__:registerScriptObserver(view.host, showPoints, "activity_soul_exchange_refresh")
    showPoints()
    exchange:syncFromServer()
end
