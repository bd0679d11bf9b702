-- The award popups that replies open.
local awards = {}

-- Closes the award popups on show and those waiting behind them; returns how many there were.
function awards.take()
    local taken = 0
    wait(0.5)
    while shows("AwardItemView") or shows("AwardListView") do
        tap{"OK", within = shows("AwardItemView") and "AwardItemView" or "AwardListView"}
        taken = taken + 1
        wait(0.5)
    end
    return taken
end

return awards
