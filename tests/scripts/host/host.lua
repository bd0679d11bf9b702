-- The script host's globals, data tables, utilities and argument tests.
local expect = dofile(HOST_TESTS .. '/common/expect.lua')
local cases = {}

function cases.findsTheFirstChildUnderAPoint()
    local parent, first, second = newNode(), newNode(), newNode()
    UIUtil:changeParent(parent, stage(), 0, -1)
    for _, child in ipairs {first, second} do
        resize(child, 100, 100)
        UIUtil:changeParent(child, parent, 0, -1)
    end
    place(first, 0, 0)
    place(second, 50, 50)
    assert(touchedNodesChild(parent, 75.9, 75) == first, 'the first of two overlapping children')
    assert(touchedNodesChild(parent, 120, 120) == second, 'the child alone under the point')
    expect.eq(touchedNodesChild(parent, 500, 500), nil, 'no child under the point')
    expect.eq(tolua.type(touchedNodesChild(parent, 10, 10, 'Sprite')), 'nil', 'a node of another type')
end

function cases.readsADataTable()
    local rows = CSVDecoder:create('data/hostrows'):getData()
    expect.eq(#rows, 3, 'rows')
    for _, row in ipairs(rows) do
        expect.eq(#row, 4, 'fields')
        for _, field in ipairs(row) do expect.eq(type(field), 'string', 'a field') end
    end
    expect.list(rows[2], {'2', 'Birch', '5', 'b'}, 'the second row')
    expect.eq(#CSVDecoder:create('data/nosuchtable'):getData(), 0, 'a missing table')
end

function cases.copiesAndReadsFilesWithinItsFolders()
    local picture = fileContentsForPath('p.png')
    assert(picture and #picture > 0, 'a file of the content is not read')
    local copy = copyAssetFileToData('p.png', 'copied.png')
    assert(copy and copy:sub(-10) == 'copied.png', 'no copy: ' .. tostring(copy))
    expect.eq(fileContentsForPath(copy), picture, 'the copy')
    expect.eq(fileContentsForPath(''), '', 'an empty path')
    expect.eq(fileContentsForPath(nil), nil, 'no path')
    expect.eq(fileContentsForPath('no/such/file'), nil, 'a missing file')
    expect.eq(copyAssetFileToData('no/such/file', 'x'), nil, 'a missing source')
    for _, path in ipairs {'/etc/passwd', '../../../../../../etc/passwd', copy .. '/../../../../../etc/passwd'} do
        expect.eq(fileContentsForPath(path), nil, 'reading ' .. path)
        expect.eq(copyAssetFileToData(path, 'stolen'), nil, 'copying ' .. path)
    end
    for _, path in ipairs {'../escaped.png', '/tmp/escaped.png', 'a/../../escaped.png'} do
        expect.eq(copyAssetFileToData('p.png', path), nil, 'writing ' .. path)
    end
    expect.fails("error in function 'copyAssetFileToData'", copyAssetFileToData, nil, 'x')
    expect.fails("error in function 'copyAssetFileToData'", copyAssetFileToData, 'p.png', nil)
    expect.fails("error in function 'fileContentsForPath'", fileContentsForPath, {})
end

function cases.copiesLooksAndSharpensLabels()
    local proxy = expect.screen()
    local label = proxy:getNode('m_pTitle')
    local copy = UIUtil:copyNode(label, true)
    expect.eq(tolua.type(copy), 'Node', 'pushed as a node')
    expect.eq(tolua.type(proxy:nodeToType(copy, 'TtfLabel')), 'TtfLabel', 'the copy of a label')
    local holder = newNode()
    UIUtil:changeParent(copy, holder, 0, -1)
    UIUtil:fixLabel(holder, 2, true)
    expect.near(scaleOf(copy), 0.5, 'the scale of a sharper label')
    expect.near(scaleOf(holder), 1, 'a node that is no label')
    UIUtil:duplicate(holder, label, 'TtfLabel')
    local x, y = where(holder)
    local lx, ly = where(label)
    expect.near(x, lx, 'a copied position')
    expect.eq(UIUtil:changeParent(copy, stage()), copy, 'the moved node')
    assert(parentOf(copy) == stage(), 'not moved')
end

function cases.movesTheCameraEye()
    for _, row in ipairs {
        {false, nil, 20, 'from where the eye was'},
        {true, nil, 15, 'relative'},
        {true, 100, 110, 'from a given start'},
    } do
        local node = newNode()
        UIUtil:changeParent(node, stage(), 0, -1)
        setEye(node, 0, 0, 5)
        local action = CameraEyeAction:create(0.5, row[1], 0, 0, 10)
        if row[2] then expect.eq(action:setStart(0, 0, row[2]), action, 'chained') end
        runAction(node, action)
        frames(40)
        local x, y, z = eyeOf(node)
        expect.near(z, row[3], row[4])
    end
end

function cases.strokesALabel()
    local proxy = expect.screen()
    local label = proxy:getNodeWithType('m_pTitle', 'TtfLabel')
    expect.eq(UIUtil:createStroke(label, 0, color(0, 0, 0)), nil, 'a stroke of no size')
    local stroke = UIUtil:createStroke(label, 2, color(0, 0, 0))
    local width, height = extent(children(stroke)[1])  -- the picture that the texture shows
    local labelWidth, labelHeight = extent(label)
    expect.eq(width, math.floor(labelWidth + 4), 'stroke width')
    expect.eq(height, math.floor(labelHeight + 4), 'stroke height')
end

-- Structures that the host returns are the script's: collected, and their copies destroyed.
function cases.collectsWhatItReturns()
    local function held()
        collectgarbage()
        collectgarbage()
        local count = 0
        for _ in pairs(debug.getregistry().tolua_gc or {}) do count = count + 1 end
        return count
    end
    local a, b = newNode(), newNode()
    UIUtil:changeParent(a, stage(), 0, -1)
    UIUtil:changeParent(b, stage(), 0, -1)
    local before = held()
    local points = {}
    for index = 1, 5 do points[index] = UIUtil:positionRelative(a, b) end
    local view = ScrollView:create()
    points[6] = view:getViewSize()
    points[7] = view:getContentOffset()
    expect.eq(held(), before + 7, 'values held for collection')
    assert(points[1] ~= points[2], 'the same value twice')
    points = nil
    expect.eq(held(), before, 'values left after collection')
end

function cases.refusesWrongAndMissingArguments()
    local node = newNode()
    for _, row in ipairs {
        {'touchedNodesChild', function() return touchedNodesChild(nil, 1, 2) end},
        {'touchedNodesChild', function() return touchedNodesChild(node, 'x', 2) end},
        {'CSVDecoder.create', function() return CSVDecoder:create(nil) end},
        {"invalid 'self' in function 'CSVDecoder.getData'", function() return CSVDecoder.getData(nil) end},
        {'CSVDecoder.getData', function() return CSVDecoder.getData(node) end},
        {'UIUtil.copyNode', function() return UIUtil:copyNode(5) end},
        {'UIUtil.changeParent', function() return UIUtil:changeParent(node, nil) end},
        {'UIUtil.positionRelative', function() return UIUtil:positionRelative(node) end},
        {'UIUtil.createStroke', function() return UIUtil:createStroke(node, 2, color(1, 2, 3)) end},
        {'UIUtil.duplicate', function() return UIUtil:duplicate(node, node, nil) end},
        {'CameraEyeAction.create', function() return CameraEyeAction:create(1, true, 0, 0) end},
        {'CameraEyeAction.setStart', function() return CameraEyeAction.setStart(node, 1, 2, 3) end},
        {'LuaCallFuncInterval.create', function() return LuaCallFuncInterval:create(1, nil) end},
        {'LuaEventHandler.create', function() return LuaEventHandler:create(7) end},
        {'LuaEventHandler.handleHttpRequest', function() return LuaEventHandler:create():handleHttpRequest(nil) end},
        {'TimelinePlayer.pickFromNode', function() return TimelinePlayer:pickFromNode(nil) end},
        {"invalid 'self' in function 'Timeline.setName'", function() return Timeline.setName(nil, 'x') end},
        {'ControlButton.setTitleForState', function() return ControlButton:create():setTitleForState(nil) end},
        {'isEnabled', function() return Control.isEnabled(node) end},
        {'ScrollView.setContentOffset', function() return ScrollView:create():setContentOffset(nil) end},
        {'TableView.cellAtIndex', function() return TableView.cellAtIndex(node, 0) end},
        {"invalid 'self' in function 'getOpacity'", function() return NineSlice.getOpacity(nil) end},
        {'setPreferredSize', function() return NineSlice:create():setPreferredSize(nil) end},
        {"invalid 'self' in function 'reloadData'", function() return DTableView.reloadData(nil) end},
    } do
        local words = row[1]:find(' ') and row[1] or ("error in function '" .. row[1] .. "'")
        expect.fails(words, row[2])
    end
end

-- What a change gives back and what may follow the arguments, by the form of the class.
function cases.answersInTheFormOfItsClass()
    local view, slice, cell, button = ScrollView:create(), NineSlice:create(), TableViewCell:create(), ControlButton:create()
    expect.eq(view:setBounceable(false), view, 'a change of a scroll view')
    expect.eq(view:isBounceable(), false, 'the change')
    expect.fails("error in function 'ScrollView.setBounceable'", view.setBounceable, view, true, 'more')
    expect.eq(select('#', slice:setOpacity(40)), 0, 'a change in the form of generated bindings')
    expect.eq(slice:getOpacity(), 40, 'the opacity')
    expect.eq(cell:setIdx(3, 'more'), cell, 'a cell lets more follow')
    expect.eq(cell:getIdx(), 3, 'the index')
    expect.eq(button:setTitleForState('Go'), button, 'a change of a button')
    expect.eq(button:getTitleForState(kControlStateNormal), 'Go', 'the normal state when left out')
end

function cases.runsItsOwnTables()
    local table = DTableView:new_local()
    table:reloadData()
    table:SetCollectgarbage(3)
    local made = DTableView()
    made:updateContentOffset()
    local kept = DTableView:new()
    kept:delete()
    table, made = nil, nil
    collectgarbage()
    expect.eq(ScrollView:create():isDragging(), 0, 'a scroll view at rest')
    expect.eq(kScrollVertical, 1, 'a direction')
    expect.eq(kControlEventTouchUpInside, 32, 'a control event')
    expect.eq(kLuaEventKeyBack, 0, 'the back key')
    expect.eq(kTargetPlatform, 2, 'the platform')
    expect.eq(GL_CLAMP_TO_EDGE, 33071, 'a GL constant')
end

return cases
