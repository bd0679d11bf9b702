-- Hostile replies to every service, each followed by a tour of every screen. The shard, the number of services that
-- share a tour, and the kinds and services to play, come from the environment.
require("hostile").run({
    shard = tonumber(os.getenv("TARV_HOSTILE_SHARD") or "0"),
    shards = tonumber(os.getenv("TARV_HOSTILE_SHARDS") or "1"),
    group = tonumber(os.getenv("TARV_HOSTILE_GROUP") or "24"),
    kind = os.getenv("TARV_HOSTILE_KIND"),
    service = os.getenv("TARV_HOSTILE_SERVICE"),
})
