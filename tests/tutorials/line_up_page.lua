-- The line-up step's last page speaks of the first starting hero, in the table's order, whom the player owns: one who
-- deals the damage or one who holds the line.
local cases = {
    { account = "Rowan", heroes = { 303 }, says = "This hero holds the line, taking the blows meant for those behind." },
    {
        account = "Briar", heroes = { 303, 301 },
        says = "This hero deals the damage. With the front row taking the blows, every strike lands in full.",
    },
}
local tutorial = require("tutorial")
for _, case in ipairs(cases) do
    local awards = {}
    for _, wid in ipairs(case.heroes) do awards[#awards + 1] = { 5, wid, 1 } end
    server.control("player", { account = case.account, rookie = { lastStep = 1011 }, awards = awards })
    login(case.account)
    waitFor("buttonCallBack")
    assert(shows("StepFormation"))
    tutorial.press("viewCallback")
    waitUntil(function() return screen() == "Formation" end)
    tutorial.press({"m_pWarrior", index = 3}, nil, tutorial.BESIDE_THIRD_HEAD)
    waitFor("areaCallBack")
    equal(text("m_pContent"), case.says)
    post("logout Succeed")
end
