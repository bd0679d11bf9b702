-- The children of every screen, closed by the back key and by a navigation, or by the two in turns where
-- TARV_CHILDREN_TURNS is set. The shard, and the rounds over the screens that the count of game objects is taken
-- after, come from the environment.
require("children").run(tonumber(os.getenv("TARV_CHILDREN_SHARD") or "0"), tonumber(os.getenv("TARV_CHILDREN_SHARDS") or "1"),
    tonumber(os.getenv("TARV_CHILDREN_ROUNDS") or "20"), (os.getenv("TARV_CHILDREN_TURNS") or "") ~= "")
