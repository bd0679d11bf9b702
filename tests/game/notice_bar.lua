-- The notice bar's texts scroll through the top of the design area and never over the border around it.
local tutorial = require("tutorial")
login("Ash")
tutorial.finish()
navigate(NAV.Home)

local window = bounds("Game")
local left, top = (window.width - 640) / 2, (window.height + 960) / 2
local first, last = math.huge, -math.huge
-- Long enough for a text to enter on the right and leave on the left.
for _ = 1, 40 do
    for index = 1, 2 do
        local label = {"RichLabel", within = "DMarqueeView", index = index}
        if shows(label) then
            local b = bounds(label)
            assert(b.x >= left - 0.5 and b.x + b.width <= left + 640 + 0.5,
                string.format("a notice spans %.1f to %.1f, beside the design area from %.1f to %.1f", b.x,
                    b.x + b.width, left, left + 640))
            assert(b.y + b.height <= top + 0.5, "a notice rises above the design area")
            first, last = math.min(first, b.x), math.max(last, b.x + b.width)
        end
    end
    wait(0.5)
end
-- They enter at the right edge and leave at the left one.
equal(("%.1f..%.1f"):format(first, last), ("%.1f..%.1f"):format(left, left + 640))
