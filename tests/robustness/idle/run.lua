-- Every button that a touch reaches on every screen by navigation does something when tapped: it sends a request,
-- opens or closes something, leads elsewhere, shows a tip or changes what is on show. One that does none of these
-- fails the trial. The shard and the number of shards come from the environment.
local monkey = require("monkey")

local shard = tonumber(os.getenv("TARV_IDLE_SHARD") or "0")
local shards = tonumber(os.getenv("TARV_IDLE_SHARDS") or "1")

-- What is on show, less the numbers (places, counts, clocks), which move by themselves.
local function look()
    local kids = {}
    for _, child in ipairs(children()) do kids[#kids + 1] = child.name end
    return table.concat({ screen(), tostring(navigation()), #requests(), table.concat(kids, ","),
        (tree():gsub("[%d%.%-]+", "#")) }, "\n")
end

-- The tab of the page on show, in the bottom bar or a strip of tabs, is where the tap already leads.
local function isCurrentTab(name) return name == "MenuItemImage in Navigation" or name == "MenuItemImage in DTableView" end

-- Found by this trial and not mended yet: each is a fault to mend, and then to take off this list.
local KNOWN = {}
for _, line in ipairs({
    "Alchemy: DMenuItemImageSound m_pButton selectCallBack1 in DButton",
    "Alchemy: DMenuItemImageSound m_pButton selectCallBack2 in DButton",
    "Alchemy: DMenuItemImageSound m_pButton selectCallBack3 in DButton",
    "Alchemy: DMenuItemImageSound m_pButton selectCallBack4 in DButton",
    "Alchemy: MenuItemImage m_pTouchEvent iteminfoCallBack in ItemBox",
    "Friends: DMenuItemImageSound m_pBtnApply in FriendsView",
    "Friends: DMenuItemImageSound m_pBtnRecommend in FriendsView",
    "KingTomb: MenuItemImage in ChatButton",
    "Lottery: MenuItemImage m_pIconMenu in AwardItemSmall",
    "Mail: DMenuItemImageSound m_pBtnAttach callBackCenter in MailListViewCell",
    "Mail: DMenuItemImageSound m_pBtnSystem in Mail",
    "Mall: DMenuItemImageSound menuCallBack in UserInfoView",
    "Prize: DMenuItemImageSound drawCallBack in PrizeCell",
    "Prize: MenuItemImage viewCallBack in PrizeCell",
    "Title: MenuItemImage m_pTouchEvent in ItemBox",
    "Tower: DMenuItemImageSound m_AutoFight onSelectAutoFight in TowerHome",
    "Weekly: MenuItemImage in ChatButton",
    "Wish: DMenuItemImageSound m_pButton onWishHundredClick in DButton",
    "Wish: DMenuItemImageSound m_pButton onWishTenClick in DButton",
}) do KNOWN[line] = true end

-- Whether the button is still there to touch: what a tap before did may have taken it away or disabled it.
local function reachable(button)
    for _, now in ipairs(buttons()) do
        if now.name == button.name and now.x == button.x and now.y == button.y then return true end
    end
    return false
end

local function open(number)
    monkey.goHome()
    navigate(number)
    wait(1)
    return screen() ~= "HomeView"
end

login("Warden")
require("tutorial").finish()
local types = {}
for _, number in pairs(NAV) do types[#types + 1] = number end
table.sort(types)

local idle, tapped = {}, 0
-- Taps the button; true when nothing followed.
local function tapsIdle(button)
    -- A tip still on show from the tap before would hide the same tip shown again.
    waitUntil(function() return count{ "TtfLabel", within = "DTipsComponets" } == 0 end, 5)
    if not reachable(button) then return false end
    local before = look()
    tap(button.x, button.y)
    wait(0.6)
    tapped = tapped + 1
    return look() == before
end

for index, number in ipairs(types) do
    if (index - 1) % shards == shard and open(number) then
        local shownOn = screen()
        for _, button in ipairs(buttons()) do
            if screen() ~= shownOn and not open(number) then break end
            local named = shownOn .. ": " .. button.name
            if tapsIdle(button) then
                if not isCurrentTab(button.name) and not KNOWN[named] then
                    idle[#idle + 1] = ("%s at %.0f,%.0f"):format(named, button.x, button.y)
                end
            else
                open(number)
            end
        end
    end
end
print(("idle: %d buttons tapped, %d did nothing"):format(tapped, #idle))
assert(tapped > 0, "no button tapped")
assert(#idle == 0, "buttons that do nothing when tapped:\n  " .. table.concat(idle, "\n  "))
