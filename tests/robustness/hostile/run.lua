-- Hostile replies to every service, each followed by a tour of every screen. The shard, and the number of services that
-- share a tour, come from the environment.
require("hostile").run(tonumber(os.getenv("TARV_HOSTILE_SHARD") or "0"), tonumber(os.getenv("TARV_HOSTILE_SHARDS") or "1"),
    tonumber(os.getenv("TARV_HOSTILE_GROUP") or "24"))
