-- What every page keeps to, as a reader sees it.
local layout = {}

-- Fails, naming each, where a text on show is set smaller than its siblings (the labels of one kind on one page: the
-- names under a row of heads, a strip of tabs, a row's buttons), or fills the picture that frames it.
function layout.checkFitting(where)
    local faults = fitting()
    if #faults > 0 then error(("%s:\n  %s"):format(where or screen(), table.concat(faults, "\n  ")), 2) end
end

-- Fails, naming each pair, where a text on show touches another: lies over it, or runs into the one beside it.
function layout.checkApart(where)
    local faults = crowding()
    if #faults > 0 then error(("%s:\n  %s"):format(where or screen(), table.concat(faults, "\n  ")), 2) end
end

return layout
