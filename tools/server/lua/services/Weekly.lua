-- The weekly events open for a player some days after the first login.
local DAYS_UNTIL_OPEN = 2

protocol.onInit(function(player, data)
    data.weeklyStartTs = clock.startOfDay(player.user.reg_ts) + DAYS_UNTIL_OPEN * clock.DAY
    data.weeklyTypes = lists.map(tables.rows("weekly_type_info"), function(row) return row.id end)
end)
