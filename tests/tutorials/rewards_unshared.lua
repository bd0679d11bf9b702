-- A build in review hides sharing: the first stage's rewards page points at the OK button, which has moved to the
-- middle of the award popup.
local tutorial = require("tutorial")

server.control("approval", { on = true })
server.control("player", { account = "Moss", rookie = { lastStep = 1010 } })
login("Moss")
waitFor("buttonCallBack")
tutorial.firstStage()
tutorial.press("m_pQuit")
waitFor("AwardItemView")
wait(1) -- the popup comes in
assert(not shows("m_pDBtnShare"), "the popup offers no sharing")
local window, ok = bounds("Game"), bounds{"m_pButton", within = "AwardItemView"}
assert(math.abs(ok.x + ok.width / 2 - window.width / 2) < 1, "the OK button lies in the middle")
shot("rewards")
tutorial.press{"m_pButton", within = "AwardItemView"}
-- The guide stands inside the level-up popup's frame, between its title and the new level.
waitFor("onConfirmBut")
wait(1) -- the popup comes in
shot("levelup")
tutorial.press("onConfirmBut", nil, tutorial.OVER_LEVEL_UP)
waitFor("buttonCallBack")
equal(text("m_pContent"), "The road can wait a moment. Your party gathers at the camp. Tap Home.")
