local tutorial = {}

-- Taps through the steps that greet a new player, which end on the campaign screen.
function tutorial.finish()
    tap("areaCallBack")
    tap("buttonCallBack")
    wait(0.5)
    tap("finishCallBack")
    waitUntil(function() return not shows("StepEnForce") end)
end

return tutorial
