-- Hostile replies to every service, each followed by a tour of every screen. The shard comes from the environment.
require("hostile").run(tonumber(os.getenv("TARV_HOSTILE_SHARD") or "0"), tonumber(os.getenv("TARV_HOSTILE_SHARDS") or "1"))
