-- A search whose reply carries no player, or only part of one, shows nothing of the player found before, and its
-- invitation asks no one.
local tabs = require("tabs")
login()
navigate(NAV.Friends)
waitFor("m_pBMFID")
tabs.tap(2)
tap("m_pBtnRecommend")
local function search(id)
    tap("Search")
    tap("DEditBox")
    enter(id)
    tap("m_pDBtnEnter")
    waitFor("FriendsFoundView")
end
server.next("Friend_search", { body = { code = "0000", data = { stranger = { fid = 4242, name = "Nobody", lv = 3 } } } })
search("4242")
waitFor("Ask Nobody to be your friend?")
tap("callBackClose")

for _, stranger in ipairs({ { lv = 7 }, {} }) do
    server.next("Friend_search", { body = { code = "0000", data = { stranger = stranger } } })
    search("4343")
    assert(not shows{containing = "Nobody"}, "nothing of the player found before")
    local sent = #requests()
    tap("callBackAdd")
    assert(lastRequest("Friend_sendRequest") == nil or #requests() == sent, "the invitation asks no one")
    tap("callBackClose")
end
