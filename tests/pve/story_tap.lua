-- sizes: 720x1280 768x1024
-- The chapter's closing story on the stage view moves on by a tap anywhere, as in battles, not only on its box.
local pve = require("pve")
login()
navigate(NAV.Pve)
back()
tap{"onTouchArrow", near = "Hearthwood"}
tap("replayCallBack")
pve.watchStory()
local talk = { "m_pNextDialogButton", within = "Pve" }
waitFor(talk)
local box = bounds(talk)
assert(box.width > 0 and box.height > 0, "the talk is on view")
shot("story-talk")
local lines = 0
while shows(talk) do
    local said = text{"StoryTalk", within = "Pve"}
    -- Above the box, over the stage.
    tap(box.x + box.width / 2, box.y + box.height + 200)
    assert(not shows(talk) or text{"StoryTalk", within = "Pve"} ~= said, "a tap above the box moves the talk on")
    lines = lines + 1
end
assert(lines >= 2, "the story has lines to move through")
assert(shows("MapInfoView") or shows("MapView"), "the stage view stays")
