-- The marquee's server notices. Nothing noteworthy is announced on this server, so every list is empty.
local System = service("System")

function System.notice() return { notices = {} } end
