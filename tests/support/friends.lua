-- Friends for scenarios that need them.
local friends = {}

-- Makes every peer of the sample world a friend; they take a request at once, and five are suggested at a time.
function friends.befriendEveryPeer()
    for _ = 1, 2 do
        for _, stranger in ipairs(request("Friend", "recommend").data.strangers) do
            request("Friend", "sendRequest", { targetId = stranger.fid })
        end
    end
end

return friends
