-- Being logged out by the server, and giving up on a request.
login()
navigate(NAV.Inventory)
post("show recharge")
post("title up")

-- The box lies above the popups, comes once, and logs out whatever the answer.
server.control("expire")
request("User", "get")
request("User", "get")
equal(count("DMessageBox"), 1)
tap{"Cancel", within = "DMessageBox"}
equal(screen(), "Login")

login()
assert(not shows("Recharge") and not shows("TitleUp"), "no popup outlives its login")

server.next("Activity_get", {drop = true})
post("logout Succeed")
login()
waitFor{containing = "cannot be reached"}
tap("Cancel")
equal(screen(), "Login")
login()
