-- A forced tutorial step: it lights its target, lets no other touch through, replays the tap and tells the server.
-- While it speaks, the heroes on the home screen keep quiet, however often the player comes back.
-- The player has his first hero; the guided stage is next.
server.control("player", { account = "Ash", rookie = { lastStep = 1010 } })
for _ = 1, 5 do
    login("Ash")
    waitFor("buttonCallBack")
    wait(1)
    equal(text("m_pDialogEffect"), "")
    post("logout Succeed")
end
login("Ash")
waitFor("buttonCallBack")
assert(shows("StepPve"))
shot("tutorial-step")

-- Elsewhere a touch reaches nothing: the other menus stay closed.
tap(615, 250)
tap(492, 162)
assert(not shows("nav30") and not shows("nav31"), "the guild menu stays closed")
local tapped, failure = pcall(tap, "menu7")
assert(not tapped and failure:find("is covered by StepPve", 1, true), "the step covers the other buttons: " .. failure)

-- A message box still takes its answer: a failed request's retry box lies above the step.
post("request failed")
tap{"OK", within = "DMessageBox"}
assert(not shows("DMessageBox"))

-- The lit button gets the tap; once its last page is done the step tells the server.
tap("buttonCallBack")
wait(0.5)
assert(shows("nav3"), "the adventure menu opened")
assert(not lastRequest("Rookie_finish"))
tap("buttonCallBack")
equal(screen(), "Pve")
assert(not lastRequest("Rookie_finish"))
