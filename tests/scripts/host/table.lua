-- The script table view, with cells of 200 x 50 in a view of 200 x 300 at the bottom left of the stage.
local expect = dofile(HOST_TESTS .. '/common/expect.lua')
local cases = {}

-- A table of `rows` cells whose function writes down each event but the questions.
local function tableOf(rows, heard)
    local handler = LuaEventHandler:create(function(event, view, a, b)
        if event == 'numberOfCells' then return rows end
        if event == 'cellSize' then return size(200, 50) end
        if event == 'cellAtIndex' then
            local cell = b or TableViewCell:create()
            cell:setObjectID(a + 100)
            return cell
        end
        if heard and event ~= 'scroll' and event ~= 'cellWillRecycle' then
            local touch = (event == 'cellTouched' or event:find('TouchB') or event:find('TouchE')) and
                (b and 'touch' or 'nil') or nil
            heard[#heard + 1] = touch and event .. ':' .. touch or event
        end
    end)
    local view = LuaTableView:createWithHandler(handler, size(200, 300))
    UIUtil:changeParent(view, stage(), 0, -1)
    return view
end

function cases.reportsATapTwice()
    local heard = {}
    tableOf(20, heard)
    tap(100, 275)
    expect.list(heard, {'cellHighlight', 'cellTouchBegan:touch', 'cellTouched:touch', 'cellUnhighlight',
                        'cellTouched:nil'}, 'events of a tap')
end

function cases.reportsTheEndOfADragOnACell()
    local heard = {}
    tableOf(20, heard)
    press(100, 275)
    moveTo(100, 200)
    moveTo(100, 150)
    release(100, 150)
    assert(table.concat(heard, ' '):find('cellTouchEnded:touch', 1, true), table.concat(heard, ' '))
    for _, event in ipairs(heard) do assert(event ~= 'cellTouched:touch', 'a drag counts as a tap') end
end

function cases.placesTheBarAlongTheTrack()
    local view = tableOf(20)
    local bar, track = NineSlice:create('p.png'), NineSlice:create('p.png')
    bar:setPreferredSize(size(10, 40))
    track:setPreferredSize(size(20, 46))
    local scrollNode = newNode()
    expect.eq(view:setScrollBar(bar), view, 'chained')
    view:setScrollTrack(track)
    view:setScrollNode(scrollNode)
    view:setScrollOffset(4)
    view:reloadData()
    assert(shown(bar) and shown(track), 'the indicator is hidden')
    -- 1000 of content in a view of 300: a bar of 90, less twice the margin of 3.
    local _, barLength = extent(bar)
    expect.near(barLength, 84, 'bar length')
    local barX, barY = where(bar)
    expect.near(barX, 200 + 4 - 5, 'bar across')
    local trackX = where(track)
    expect.near(trackX, 204, 'track across')
    local _, trackLength = extent(track)
    expect.near(trackLength, 300, 'track length')
    -- At the top of the content t is 1: the bar sits at its top.
    expect.near(barY, 1000 - 84 - 3, 'bar along at the top')
end

function cases.hidesTheBarOfShortContent()
    local view = tableOf(3)
    local bar, track = NineSlice:create('p.png'), NineSlice:create('p.png')
    view:setScrollBar(bar)
    view:setScrollTrack(track)
    view:reloadData()
    assert(not shown(bar) and not shown(track), 'short content shows its indicator')
end

-- A replaced node of the indicator leaves the content if the view put it there, and keeps its own children; a node
-- that has a parent, such as a screen's layout, stays where it is, whole.
function cases.replacesOnlyWhatItPlaced()
    local view = tableOf(20)
    local layout, marker = newNode(), newNode()
    layout:addChild(newNode())
    marker:addChild(newNode())
    stage():addChild(layout)
    view:setScrollNode(layout)
    view:setScrollNode(marker)
    expect.eq(layout:getChildrenCount(), 1, "the layout's children")
    expect.eq(layout:getParent(), stage(), "the layout's parent")
    expect.eq(marker:getParent(), view:getContainer(), "the marker's parent")
    local bar = NineSlice:create('p.png')
    bar:addChild(newNode())
    view:setScrollBar(bar)
    view:setScrollBar(nil)
    view:setScrollNode(nil)
    expect.eq(marker:getParent(), nil, "the replaced marker's parent")
    expect.eq(marker:getChildrenCount() + bar:getChildrenCount(), 2, "the replaced nodes' children")
    expect.eq(bar:getParent(), nil, "the replaced bar's parent")
end

function cases.refusesWrongArguments()
    local view = tableOf(3)
    for _, row in ipairs {
        {'LuaTableView.createWithHandler', function() return LuaTableView:createWithHandler(nil, size(1, 1)) end},
        {'LuaTableView.createWithHandler', function() return LuaTableView:createWithHandler(LuaEventHandler:create(), 5) end},
        {'LuaTableView.setScrollBar', function() return view:setScrollBar(newNode()) end},
        {'LuaTableView.setScrollOffset', function() return view:setScrollOffset(nil) end},
        {"invalid 'self' in function 'LuaTableView.reloadData'", function() return LuaTableView.reloadData(nil) end},
    } do
        expect.fails(row[1]:find(' ') and row[1] or ("error in function '" .. row[1] .. "'"), row[2])
    end
end

return cases
