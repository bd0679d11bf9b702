-- How the hostile trial judges its cases, on a stand-in for the tours: a fault that one service's reply makes is named
-- with that service, one that two replies make only together is named with their group, and a shard that its filters
-- leave without a case fails before it plays.
local hostile = require("hostile")

-- The faults that a tour would see after those services' replies: Equip_list's alone shows a count below zero, and
-- Bag_list's and Bag_use's only together.
local function faultsOf(services)
    local sent, faults = {}, {}
    for _, name in ipairs(services) do sent[name] = true end
    if sent.Equip_list then faults[#faults + 1] = 'EquipView shows "-1"' end
    if sent.Bag_list and sent.Bag_use then faults[#faults + 1] = 'BagView shows "-5"' end
    return faults
end

local equip = 'Equip_list, numbers -1: EquipView shows "-1"'
for _, case in ipairs({
    { { "Hero_list", "Bag_list" }, {} },
    { { "Equip_list" }, { equip } },
    { { "Hero_list", "Equip_list", "Bag_list" }, { equip } },
    { { "Bag_list", "Hero_list", "Bag_use" },
        { 'Bag_list Hero_list Bag_use together, numbers -1: BagView shows "-5"' } },
    { { "Bag_use", "Equip_list", "Bag_list" },
        { equip, 'Bag_use Equip_list Bag_list together, numbers -1: BagView shows "-5"' } },
}) do
    equal(table.concat(hostile.judge(case[1], "numbers -1", faultsOf), "\n"), table.concat(case[2], "\n"))
end

for _, options in ipairs({
    { service = "No_such" },
    { kind = "no such kind" },
    { kind = "an empty body", service = "Equip_", shard = 15, shards = 16 },
}) do
    local played, failure = pcall(hostile.run, options)
    assert(not played and failure:find("^no case in shard"), played and "a shard without a case passed" or failure)
end
