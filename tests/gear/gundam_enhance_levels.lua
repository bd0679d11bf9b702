-- Enhancing golems of high levels: the levels gained are told right beyond 255, and a level that the cost table
-- lacks says that there is no further level and is refused before any request.
login()
-- The game believes a level beyond the sample table's, whose cap of 303 is above any cost row.
allowError("the level table has no level 101")
server.next("User_get", {body = {code = "0000", data = {user = {lv = 101}}}})
request("User", "get")
waitFor("UserLevelup")
back()
local strider
for _, gundam in ipairs(request("Gundam", "getGundams").data.gundams) do
    if gundam.gundamId == 602 then strider = gundam end
end
local function reach(level)
    strider.lv = level
    server.next("Gundam_getGundams", {body = {code = "0000", data = {gundams = {strider}}}})
    request("Gundam", "getGundams")
end

reach(256)
navigate(50)
waitFor("GundamListView")
tap{"onExplodeClick", near = "Timber Strider"}
wait(0.5)
tap{"onEnhanceClick", near = "Timber Strider"}
waitFor("GundamEnhanceView")
equal(text{"m_pLevel", within = "GundamEnhanceView"}, "256")
server.next("Gundam_strengthen", {body = {code = "0000", data = {gundam = {id = strider.id, lv = 257}}}})
tap("m_pEnhanceBtn")
waitFor{containing = "+1"}
assert(not shows{containing = "+257"})
equal(text{"m_pLevel", within = "GundamEnhanceView"}, "257")
wait(2)

-- Level 301 is below the cap of a level 101 player, but the table stops at 300.
tap("closeCallBack")
reach(301)
tap{"onEnhanceClick", near = "Timber Strider"}
waitFor("GundamEnhanceView")
equal(text("m_pItemNeedName"), "No further level")
equal(text("m_pItemNeedNum"), "")
shot("enhance-no-cost")
local sent = #requests()
tap("m_pEnhanceBtn")
waitFor{containing = "highest level"}
equal(#requests(), sent)
