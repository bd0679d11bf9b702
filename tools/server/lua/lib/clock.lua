-- The server's time, in whole Unix seconds. Days begin at midnight UTC.
local clock = { ZONE = "UTC0", MINUTE = 60, HOUR = 3600, DAY = 86400 }

-- Seconds that a driver has simulated in this run; unlike a jump, they are not stored.
local ticks = 0

function clock.tick()
    ticks = ticks + 1
end

function clock.now()
    return math.floor((shell.time or os.time()) + ticks + (store.section("clock").ahead or 0))
end

function clock.advance(seconds)
    local state = store.section("clock")
    state.ahead = (state.ahead or 0) + seconds
end

-- The number of the day of `time`, or of today.
function clock.day(time)
    return math.floor((time or clock.now()) / clock.DAY)
end

function clock.startOfDay(time)
    return clock.day(time) * clock.DAY
end

return clock
