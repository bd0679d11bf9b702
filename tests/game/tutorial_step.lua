-- A forced tutorial step: it lights its target, lets no other touch through, replays the tap and tells the server.
-- While it speaks, the heroes on the home screen keep quiet, however often the player comes back.
for _ = 1, 5 do
    login("Ash")
    waitFor("areaCallBack")
    wait(1)
    equal(text("m_pDialogEffect"), "")
    post("logout Succeed")
end
login("Ash")
tap("areaCallBack")
waitFor("buttonCallBack")
assert(shows("StepEnForce"))
shot("tutorial-step")

-- Elsewhere a touch reaches nothing: the other menus stay closed.
tap(615, 250)
tap(492, 162)
assert(not shows("nav30") and not shows("nav31"), "the guild menu stays closed")
assert(not pcall(tap, "menu7"), "a covered button cannot be tapped")

-- A message box still takes its answer: a failed request's retry box lies above the step.
post("request failed")
tap{"OK", within = "DMessageBox"}
assert(not shows("DMessageBox"))

-- The lit button gets the tap; once its last page is done the step tells the server.
tap("buttonCallBack")
wait(0.5)
assert(shows("nav3"), "the adventure menu opened")
assert(not lastRequest("Rookie_finish"))
tap("finishCallBack")
equal(lastRequest("Rookie_finish").id, 100)
