-- The children of every screen, closed by the back key and by a navigation, or by the two in turns where
-- TARV_CHILDREN_TURNS is set. The shard, and the rounds over the screens that the count of game objects is taken
-- after, come from the environment.
local function number(name, default) return tonumber(os.getenv(name) or default) end
require("children").run(number("TARV_CHILDREN_SHARD", 0), number("TARV_CHILDREN_SHARDS", 1),
    number("TARV_CHILDREN_ROUNDS", 20), (os.getenv("TARV_CHILDREN_TURNS") or "") ~= "")
