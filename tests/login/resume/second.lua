-- Goes on from the rows that the first run marked, and fetches only what is not in place.
local helpers = require("login")
server.control("resources", { folder = os.getenv("TARV_NEW_RESOURCES") })
skipSplash()
waitFor("enterGameCallBack")
local first = tonumber(io.open(os.getenv("TARV_FIRST_COUNT")):read("*a"))
local second = helpers.sent("Platform_getResource")
equal(helpers.sent("Platform_getFileVersion"), 0)
-- At most the one file that each downloader was fetching at the kill comes twice.
assert(second > 0 and first + second >= 400 and first + second <= 402, ("fetched %d, then %d"):format(first, second))
for page = 1, 400 do
    local file = assert(io.open(os.getenv("TARV_DOWNLOADS") .. "chronicle/page" .. page .. ".txt"))
    equal(file:read("*a"), "page " .. page .. " of the new chronicle\n")
    file:close()
end
