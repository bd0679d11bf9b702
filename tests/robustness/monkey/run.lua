-- Random taps, drags and back keys leave no crash, no stuck screen and no lost game objects, also when one reply in
-- five is dropped or mangled. The seed, the fault rate and the number of inputs come from the environment.
local seed = tonumber(os.getenv("TARV_MONKEY_SEED") or "1")
local faultEvery = tonumber(os.getenv("TARV_MONKEY_FAULTS") or "0")
require("monkey").run(seed, tonumber(os.getenv("TARV_MONKEY_INPUTS") or "625"), 125, faultEvery)
