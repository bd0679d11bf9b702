-- The way in of a build without accounts.
skipSplash()
waitFor("Tap to type your name")
equal(text("m_pVersion"), "1.0.0")
assert(not shows("m_pMyServer") and not shows("m_pUserCenter"))

tap("enterGameCallBack")
waitFor("Please type a name first.")
assert(not lastRequest("Platform_login"))

login()
assert(screen() ~= "Login")
local names = {}
for index, request in ipairs(requests()) do names[index] = request.name end
equal(table.concat(names, " ", 1, 5),
    "Platform_getServerList Platform_checkMaint Platform_login User_registerToPlat System_init")
assert(not lastRequest("Rookie_get"), "a player past the tutorial is not asked about it")
