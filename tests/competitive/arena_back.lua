-- sizes: 720x1280 768x1024
-- The Arena's other pages, opened from the home screen's Arena menu as the ladder is: the tourney, the tower and the
-- soul hunt each show a way back below their title, clear of their own tabs, buttons and lists, that leads home as the
-- back key does.
login()

local function apart(a, b)
    return a.x + a.width <= b.x or b.x + b.width <= a.x or a.y + a.height <= b.y or b.y + b.height <= a.y
end

local function open(nav, page)
    navigate(NAV.Home)
    waitFor("HomeView")
    if not shows(nav) then tap("menu2") end
    tap(nav)
    waitUntil(function() return screen() == page end)
    if shows("MatchRuleView") then tap{ "closeCallBack", within = "MatchRuleView" } end
    wait(0.5)
end

local pages = {
    { nav = "nav18", page = "Match", title = "Tourney", shot = "cup-back",
      clear = { "m_pMatchBtn", "m_pMatchBetBtn", "m_pRankBtn", { "MenuItemImage", within = "DTabView" } } },
    { nav = "nav19", page = "Tower", title = "Tower", shot = "tower-back",
      clear = { "onTouchTowerInteral", "m_btnTowerRank" } },
    { nav = "nav29", page = "SoulHunter", title = "Soul Hunt", shot = "hunt-back",
      clear = { { "MenuItemImage", within = "DTabView" }, "storeBtnCallBack" } },
}
for _, each in ipairs(pages) do
    open(each.nav, each.page)
    local way, bar = bounds{ "onBack", within = each.page }, bounds(each.title)
    assert(way.x >= 0 and way.y + way.height <= bar.y, each.page .. ": the back button is not below the title")
    for _, other in ipairs(each.clear) do
        local name = type(other) == "table" and other[1] or other
        assert(shows(other), each.page .. ": " .. name .. " is not on show")
        assert(apart(way, bounds(other)), each.page .. ": the back button lies over " .. name)
    end
    equal(#over("onBack"), 0)
    shot(each.shot)
    tap("onBack")
    waitFor("HomeView")
    equal(screen(), "HomeView")
    -- The back key goes the same way.
    open(each.nav, each.page)
    back()
    waitFor("HomeView")
    equal(screen(), "HomeView")
end
