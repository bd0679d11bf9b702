local System = service("System")

function System.init(player)
    return protocol.addInitData(player, {
        timezone = clock.ZONE,
        SETTING_CONFIG = "0",
        DISABLE_QXV = "0",
        ENABLE_AD = "0",
        user = user.record(player),
        privileges = user.privileges(player),
        items = bag.stacks(player),
    })
end

-- The envelope carries the time.
function System.syncTime() end
