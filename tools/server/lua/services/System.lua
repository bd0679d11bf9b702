local System = service("System")

function System.init(player)
    return protocol.addInitData(player, {
        timezone = clock.ZONE,
        SETTING_CONFIG = "0",
        DISABLE_QXV = "0",
        ENABLE_AD = "0",
        IN_APPROVAL = store.section("status").inApproval and "1" or "0",
        user = user.record(player),
        privileges = user.privileges(player),
        items = bag.stacks(player),
    })
end

-- A build in the stores' review hides what it may not show there, such as sharing.
function protocol.controls.approval(args)
    store.section("status").inApproval = args.on == true
end

-- The envelope carries the time.
function System.syncTime() end
