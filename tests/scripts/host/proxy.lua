-- The layout proxy, through a small layout.
local expect = dofile(HOST_TESTS .. '/common/expect.lua')
local cases = {}

function cases.namesItsNodesAndTypesThem()
    local proxy = expect.screen()
    local title = proxy:getNode('m_pTitle')
    expect.eq(tolua.type(title), 'Node', 'a member')
    expect.eq(tolua.type(proxy:getNodeWithType('m_pTitle', 'TtfLabel')), 'TtfLabel', 'a typed member')
    expect.eq(proxy:nodeToType(title, 'DButton'), nil, 'a label as a button')
    expect.eq(tolua.type(proxy:nodeToType(title, 'Unheard')), 'TtfLabel', 'an unknown type')
    expect.eq(proxy:getNode('m_pNothing'), nil, 'a missing member')
    expect.eq(proxy:getMemberName(proxy:getNode('m_pFirst')), 'm_pFirst', 'a member name')
    expect.eq(proxy:getMemberName(stage()), '', 'the name of no member')
    expect.eq(tolua.type(proxy:getMemberVariables()), 'Dictionary', 'the members')
    -- The members given are a copy: what a script puts in them or clears is not the proxy's.
    local members = proxy:getMemberVariables()
    members:setObject(Node:create(), 'm_pTitle')
    members:removeAllObjects()
    expect.eq(proxy:getNode('m_pTitle'), title, 'the members after their copy was changed')
    assert(proxy:getMemberVariables():count() > 0, 'the members were cleared')

    -- A second layout adds its names; the later of two equal names wins.
    proxy:readCCBFromFile('ui/ccb/host/other')
    assert(proxy:getNode('m_pTitle') ~= title, 'the title read first is kept')
    assert(proxy:getNode('m_pBadge') and proxy:getNode('m_pFirst'), 'names are lost')
end

function cases.givesEachItemOfACallbackTheFunction()
    local proxy = expect.screen()
    local taps = {}
    expect.eq(proxy:handleMenuEvent('onItem', function(tag) taps[#taps + 1] = 'name' .. tag end), proxy, 'chained')
    tap(100, 800)
    tap(200, 800)
    expect.list(taps, {'name1', 'name2'}, 'taps by name')

    proxy:handleMenuEvent(proxy:getNode('m_pFirst'), function(tag) taps[#taps + 1] = 'node' .. tag end)
    tap(100, 800)
    tap(200, 800)
    expect.list(taps, {'name1', 'name2', 'node1', 'name2'}, 'taps by node')
end

function cases.hearsTheEventsOfControls()
    for _, row in ipairs {
        {'handleButtonEvent', nil, '32'},
        {'handleControlEvent', nil, '32'},
        {'handleButtonEvent', 0, '32'},
        {'handleControlEvent', kControlEventTouchDown, '1'},
    } do
        local proxy = expect.screen()
        local heard = {}
        local button = proxy:getNodeWithType('m_pPress', 'ControlButton')
        proxy[row[1]](proxy, button, function(sender, event)
            heard[#heard + 1] = tostring(event)
            assert(sender == button, 'the sender is not the button')
        end, row[2])
        tap(400, 800)
        expect.list(heard, {row[3]}, row[1] .. ' with ' .. tostring(row[2]))
    end
end

function cases.keepsAControlsHandlerUntilItIsRemoved()
    local proxy = expect.screen()
    local button = proxy:getNodeWithType('m_pPress', 'ControlButton')
    local heard = 0
    local function onPress() heard = heard + 1 end
    pooled(function()
        proxy:handleButtonEvent(button, onPress)
        proxy:releaseMembers()
    end)
    tap(400, 800)
    expect.eq(heard, 1, 'taps after the names are released')
    proxy:removeFunction(onPress)
    tap(400, 800)
    expect.eq(heard, 1, 'taps after the function is removed')
end

function cases.removesHandlersByTheirFunction()
    local proxy = expect.screen()
    local keys = {}
    local function onKey(key) keys[#keys + 1] = 'first' .. key end
    local function onOther(key) keys[#keys + 1] = 'second' .. key end
    proxy:handleKeypad(onKey)
    proxy:handleKeypad(onOther)
    backKey()
    expect.eq(proxy:removeKeypadHandler(onKey), proxy, 'chained')
    backKey()
    proxy:removeKeypadHandler(onOther)
    backKey()
    table.sort(keys)
    expect.list(keys, {'first0', 'second0', 'second0'}, 'keys')

    local handler = LuaEventHandler:create(function() end)
    expect.eq(proxy:removeHandler(handler), proxy, 'removing a stranger')
end

function cases.holdsOneSelectorHandler()
    local proxy = expect.screen()
    expect.eq(proxy:getSelectorHandler(), nil, 'at first')
    expect.eq(proxy:handleSelector(function() end), proxy, 'chained')
    local first = proxy:getSelectorHandler()
    expect.eq(tolua.type(first), 'LuaEventHandler', 'a handler')
    local other = LuaEventHandler:create()
    proxy:setSelectorHandler(other)
    assert(proxy:getSelectorHandler() == other and other ~= first, 'the handler set')
    proxy:setSelectorHandler(nil)
    expect.eq(proxy:getSelectorHandler(), nil, 'cleared')
end

function cases.toldWhenATimelineEnds()
    local proxy, root = expect.screen()
    local player = TimelinePlayer:pickFromNode(root)
    assert(player, 'the root holds no player')
    local ended = {}
    proxy:handleAnimationComplate(player, function(who, name, handler)
        ended[#ended + 1] = name
        assert(who == player and tolua.type(handler) == 'LuaEventHandler', 'the arguments')
    end)
    expect.eq(player:runAnimations('nothing'), -1, 'an unknown timeline')
    assert(player:runAnimations('pulse') >= 0, 'the timeline does not run')
    frames(30)
    expect.list(ended, {'pulse'}, 'ended timelines')
end

function cases.movesEveryChild()
    local proxy = expect.screen()
    local from, to = newNode(), newNode()
    local moved = {}
    for index = 1, 3 do
        local child = newNode()
        UIUtil:changeParent(child, from, index, index)
        moved[index] = child
    end
    proxy:deliverChildren(from, to)
    expect.eq(#children(from), 0, 'children left behind')
    local arrived = children(to)
    expect.eq(#arrived, 3, 'children moved')
    for index = 1, 3 do assert(arrived[index] == moved[index], 'the order changed at ' .. index) end
    proxy:deliverChildren(nil, to)
end

function cases.refusesWrongArguments()
    local proxy = expect.screen()
    local label = proxy:getNode('m_pTitle')
    for _, row in ipairs {
        {'LayoutProxy.getNode', proxy.getNode, proxy, nil},
        {'LayoutProxy.getNode', proxy.getNode, proxy, {}},
        {'LayoutProxy.getNode', proxy.getNode, nil, 'm_pTitle'},
        {'LayoutProxy.readCCBFromFile', proxy.readCCBFromFile, proxy, nil},
        {'LayoutProxy.handleKeypad', proxy.handleKeypad, proxy, 'not a function'},
        {'LayoutProxy.handleButtonEvent', proxy.handleButtonEvent, proxy, label, function() end},
        {'LayoutProxy.handleButtonEvent', proxy.handleButtonEvent, proxy, nil, function() end},
        {'LayoutProxy.handleMenuEvent', proxy.handleMenuEvent, proxy, 'onItem', nil},
        {'LayoutProxy.removeFunction', proxy.removeFunction, proxy, nil},
        {'LayoutProxy.getMemberVariables', proxy.getMemberVariables, label},
        {'LayoutProxy.releaseMembers', proxy.releaseMembers, proxy, 1},
    } do
        expect.fails("error in function '" .. row[1] .. "'", unpack(row, 2, 5))
    end
end

return cases
