-- The back key during the quiz's gain closes the quiz and still shows the right answer's award.
local guild = require("guild")
local awards = require("awards")
login()
guild.found("Quizmasters")
tap{"touchCallBack", index = 3}
waitFor("GuildQuestionView")
tap("callBackYes")
assert(shows("GuildQuestionView"), "the gain plays over the quiz")
back()
waitUntil(function() return not shows("GuildQuestionView") end)
equal(awards.take(), 1)
equal(stats().awardsWaiting, 0)
