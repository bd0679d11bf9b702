-- Checks for the host's cases.
local expect = {}

function expect.eq(actual, expected, what)
    if actual ~= expected then
        error(string.format('%s: got %s, expected %s', what or 'value', tostring(actual), tostring(expected)), 2)
    end
end

function expect.near(actual, expected, what)
    if math.abs(actual - expected) > 0.01 then
        error(string.format('%s: got %s, expected %s', what or 'value', tostring(actual), tostring(expected)), 2)
    end
end

function expect.list(actual, expected, what)
    expect.eq(table.concat(actual, ' '), table.concat(expected, ' '), what)
end

-- The call raises an error that mentions `words` and carries a traceback.
function expect.fails(words, call, ...)
    local arguments = {...}
    local count = select('#', ...)
    local ok, message = xpcall(function() return call(unpack(arguments, 1, count)) end, debug.traceback)
    if ok then error('no error; expected one about ' .. words, 2) end
    if not message:find(words, 1, true) then error('the error does not mention ' .. words .. ': ' .. message, 2) end
    if not message:find('stack traceback', 1, true) then error('no traceback: ' .. message, 2) end
end

-- A layout proxy with the main layout read and shown.
function expect.screen(name)
    local proxy = LayoutProxy:create()
    local root = proxy:readCCBFromFile(name or 'ui/ccb/host/main')
    assert(root, 'the layout cannot be read')
    UIUtil:changeParent(root, stage(), 0, -1)
    return proxy, root
end

return expect
