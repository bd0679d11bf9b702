-- Runs each time the script engine is made: at start-up, after a logout and after a resource update.

-- What the screens' scripts share.
json = require("cjson")

-- Collect in small, frequent steps, so that no frame pays for a whole collection.
collectgarbage("setpause", 120)
