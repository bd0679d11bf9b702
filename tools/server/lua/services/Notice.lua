-- The marquee's server notices, and the announcements that the game shows at each start. Nothing noteworthy is
-- announced on the marquee of this server, so its lists are empty; the one announcement has a picture that this
-- server also serves, and leads to the mailbox.
local System = service("System")

local MAILBOX = 24 -- its navigation type
local PICTURE = "announce/lanterns.jpg"

function System.notice() return { notices = {} } end

protocol.onInit(function(_, data)
    data.announces = {
        {
            title = "Festival of Lanterns",
            content = "Lanterns burn on every wall of the Vale this week.\nLook in your mailbox for a gift from the wardens.",
            img = tables.row("platform/config", "checkVersionUrl").value .. "/" .. PICTURE,
            url = "",
            module = MAILBOX * 100,
        },
    }
end)

protocol.page("Announce_picture", "^/(announce/[%w_]+%.jpg)$", function(_, name)
    local bytes = shell.readFile(shell.contentFolder, name)
    if not bytes then return { status = 404, body = "No such picture." } end
    return { body = bytes, type = "image/jpeg" }
end)
