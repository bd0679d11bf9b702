-- Events met on a walk play after its gains, one after the other, each with its own picture.
local pve = require("pve")
pve.start("Rookie")
tap("onExplore")

local run = [[{"code":"0000","ts":1772452900,"data":{
    "pve":{"battle":false,"grade":0,"exp":10,"coin":60,"wExp":0,"times":1,"todayTimes":1,"pres":2,"power":59},
    "wonder":[{"type":3,"product":{"id":101}},{"type":7,"raniId":1},{"type":2}]}}]]
server.next("Explore_exec", {body = "\0\0" .. run})
tap("onTouchExplore")
assert(shows("ExploreResultEffect") and not shows("DropWonderEffect"), "the gains come first")
waitFor("DropWonderEffect")
local playing = 0
while shows("DropWonderEffect") do
    playing = playing + 1
    wait(0.1)
end
assert(playing > 45, "three events of 1.8 seconds each play in turn: " .. playing)
equal(text("m_pLblPlan"), "2/80")

-- An event that the game has no picture for is passed over, and the popups come back.
allowError("wonder99")
server.next("Explore_exec", {body = "\0\0" .. run:gsub('"times":1,"todayTimes":1', '"times":2,"todayTimes":2')
    :gsub('"wonder":%b[]', '"wonder":[{"type":99}]')})
tap("onTouchExplore")
wait(3)
tap("userDetailsCallBack")
assert(shows("UserDetail"), "the popups are shown again")
