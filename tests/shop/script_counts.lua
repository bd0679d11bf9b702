-- The counts that the script-run screens read from their replies show as the game's own screens show them: never
-- below zero, and never wrapped, however the reply gives them.
login()
require("tutorial").finish()

local cases = {
    { nav = 51, service = "Manor_get", member = "m_pField1Yield",
      data = function(count) return { fields = { { id = 1, coins = count, ripe_ts = 0 } } } end,
      shown = "%d coins" },
    { nav = 40, service = "Weekly_get", member = "m_pHunts",
      data = function(count) return { hunts = count } end, shown = "Hunts left today: %d" },
    { nav = NAV.Wonder, service = "Wonder_get", member = "m_pHonour",
      data = function(count) return { honour = count } end, shown = "Honour %d" },
}

for _, case in ipairs(cases) do
    for _, count in ipairs({ { -1, 0 }, { -2147483648, 0 }, { 2 ^ 63, 4294967295 }, { "7", 7 }, { 2.5, 2 } }) do
        server.next(case.service, { body = { code = "0000", data = case.data(count[1]) } })
        navigate(case.nav)
        wait(0.5)
        equal(text(case.member), case.shown:format(count[2]))
        navigate(NAV.Home)
    end
end
