// The string library's pattern functions, as content scripts get them: Lua 5.1's patterns, whose matching ends within
// the scripts' time budget and native stack whatever the pattern.
#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"
#include "tests/support/Support.h"
#include "tests/support/Watchdog.h"

namespace {

using engine::ScriptEngine;

// The engine is asked for its state at each use, so that what shownBy reads from the stack and
// what executeString ran belong to the same engine. Globals that one chunk sets, such as the
// helpers in kShow, are therefore there for the next chunk and for the C API calls below. Whoever
// pushes onto this stack has to pop again, as the state outlives the test that uses it.
lua_State* state() { return ScriptEngine::defaultEngine()->state(); }

// `shown(...)` gives its values as text, strings quoted with their unprintable bytes as decimal escapes; `each` the
// values of each round of an iterator, a round to a "|". Neither matches a pattern. `counted` gives how many of the 256
// bytes a pattern matches.
constexpr const char* kShow = R"(
local function printable(text)
    local out = {}
    for i = 1, #text do
        local b = text:byte(i)
        out[i] = (b < 32 or b > 126) and ('\\' .. b) or string.char(b)
    end
    return table.concat(out)
end
local bytes = {}
for b = 0, 255 do bytes[#bytes + 1] = string.char(b) end
everyByte = table.concat(bytes)
function counted(pattern) return select(2, everyByte:gsub(pattern, "")) end
function shown(...)
    local out = {}
    for i = 1, select('#', ...) do
        local v = select(i, ...)
        out[i] = type(v) == 'string' and ('"' .. printable(v) .. '"') or tostring(v)
    end
    return table.concat(out, ' ')
end
function each(iterator)
    local out = {}
    for round = 1, 100 do
        local values = {iterator()}
        if values[1] == nil then break end
        out[#out + 1] = shown(unpack(values))
    end
    return table.concat(out, ' | ')
end
)";

// What the expressions give, as Lua 5.1 has them; "error: " and the end of the message for one that raises.
const std::pair<const char*, const char*> kCases[] = {
    {R"~(("hello world"):find("o"))~", R"~(5 5)~"},
    {R"~(("hello world"):find("o", 6))~", R"~(8 8)~"},
    {R"~(("hello world"):find("l+"))~", R"~(3 4)~"},
    {R"~(("hello"):find(""))~", R"~(1 0)~"},
    {R"~(("hello"):find("", 10))~", R"~(6 5)~"},
    {R"~(("hello"):find("", 6))~", R"~(6 5)~"},
    {R"~(("hello"):find("", -2))~", R"~(4 3)~"},
    {R"~(("hello"):find("l", -100))~", R"~(3 3)~"},
    {R"~(("hello"):find("h", 0))~", R"~(1 1)~"},
    {R"~(("hello"):find("xyz", 1, true))~", R"~(nil)~"},
    {R"~(("a.b"):find(".", 1, true))~", R"~(2 2)~"},
    {R"~(("a+b"):find("+", 1, true))~", R"~(2 2)~"},
    {R"~(("a+b"):find("a+b"))~", R"~(nil)~"},
    {R"~(("a+b"):find("a+b", 1, 1))~", R"~(1 3)~"},
    {R"~(("hello"):find("(l)(l)"))~", R"~(3 4 "l" "l")~"},
    {R"~(("hello"):find("()ll()"))~", R"~(3 4 3 5)~"},
    {R"~(("hello"):find("^h"))~", R"~(1 1)~"},
    {R"~(("hello"):find("^e"))~", R"~(nil)~"},
    {R"~(("hello"):find("o$"))~", R"~(5 5)~"},
    {R"~(("hello"):find("l$"))~", R"~(nil)~"},
    {R"~(("a$b"):find("$b"))~", R"~(2 3)~"},
    {R"~(("hello"):find("^hello$"))~", R"~(1 5)~"},
    {R"~(("hello"):find("^", 3))~", R"~(3 2)~"},
    {R"~(("hello"):find("^l", 3))~", R"~(3 3)~"},
    {R"~(string.find(12345, 3))~", R"~(3 3)~"},
    {R"~(("aaab"):find("a-b"))~", R"~(1 4)~"},
    {R"~(("aaab"):find("a*b"))~", R"~(1 4)~"},
    {R"~(("b"):find("a+b"))~", R"~(nil)~"},
    {R"~(("ab"):find("a?b"))~", R"~(1 2)~"},
    {R"~(("b"):find("a?b"))~", R"~(1 1)~"},
    {R"~(("ab?"):find("(ab)?"))~", R"~(1 3 "ab")~"},
    {R"~(("a\0b"):find("%z"))~", R"~(2 2)~"},
    {R"~(("a\0b"):find("\0", 1, true))~", R"~(2 2)~"},
    {R"~(("a\0b"):find("b\0x"))~", R"~(nil)~"},
    {R"~(("a\0b"):find(".\0x"))~", R"~(1 1)~"},
    {R"~(("hello world"):match("%w+"))~", R"~("hello")~"},
    {R"~(("  trim me  "):match("^%s*(.-)%s*$"))~", R"~("trim me")~"},
    {R"~(("key = value"):match("(%w+)%s*=%s*(%w+)"))~", R"~("key" "value")~"},
    {R"~(("2024-01-31"):match("(%d+)-(%d+)-(%d+)"))~", R"~("2024" "01" "31")~"},
    {R"~(("hello"):match(".-"))~", R"~("")~"},
    {R"~(("hello"):match(".-$"))~", R"~("hello")~"},
    {R"~(("hello"):match("l*", 3))~", R"~("ll")~"},
    {R"~(("hello"):match("x*"))~", R"~("")~"},
    {R"~(("hello"):match("h", 10))~", R"~(nil)~"},
    {R"~(("hello"):match("", 10))~", R"~("")~"},
    {R"~(("[test]"):match("%[(.*)%]"))~", R"~("test")~"},
    {R"~(("f(a(b)c)d"):match("%b()"))~", R"~("(a(b)c)")~"},
    {R"~(("f(a(b c"):match("%b()"))~", R"~(nil)~"},
    {R"~(("<<a>>"):match("%b<>"))~", R"~("<<a>>")~"},
    {R"~(("'a' 'b'"):match("%b''"))~", R"~("'a'")~"},
    {R"~(("x"):match("%b"))~", R"~(error: unbalanced pattern)~"},
    {R"~(("x"):match("%bx"))~", R"~(error: unbalanced pattern)~"},
    {R"~(("THE (quick) fox"):find("%f[%a]%a+"))~", R"~(1 3)~"},
    {R"~(("THE (quick) fox"):gsub("%f[%w]%w+", "X"))~", R"~("X (X) X" 3)~"},
    {R"~(("hello"):find("%f[%l]"))~", R"~(1 0)~"},
    {R"~(("hello"):find("%f[%z]"))~", R"~(6 5)~"},
    {R"~(("THE END"):gsub("%f[%w]%w+%f[%W]", "x"))~", R"~("x x" 2)~"},
    {R"~(("x"):find("%fx"))~", R"~(error: missing '[' after '%f' in pattern)~"},
    {R"~(("x"):find("%f"))~", R"~(error: missing '[' after '%f' in pattern)~"},
    {R"~(("hello"):match("(h)(e)(l)(l)(o)"))~", R"~("h" "e" "l" "l" "o")~"},
    {R"~(("abcabc"):match("(abc)%1"))~", R"~("abc")~"},
    {R"~(("abb"):find("(a)(b)%2"))~", R"~(1 3 "a" "b")~"},
    {R"~(("abab"):find("(a)(b)%2"))~", R"~(nil)~"},
    {R"~(("aa"):match("(a)%2"))~", R"~(error: invalid capture index)~"},
    {R"~(("a"):match("%1"))~", R"~(error: invalid capture index)~"},
    {R"~(("aa"):match("(a%1)"))~", R"~(error: invalid capture index)~"},
    {R"~(("a"):match("%0"))~", R"~(error: invalid capture index)~"},
    {R"~(("aa"):match("()a%1"))~", R"~(nil)~"},
    {R"~(("hello"):match("(h"))~", R"~(error: unfinished capture)~"},
    {R"~(("hello"):find("(h"))~", R"~(error: unfinished capture)~"},
    {R"~(("hello"):match("h)"))~", R"~(error: invalid pattern capture)~"},
    {R"~(("hello"):match("%"))~", R"~(error: malformed pattern (ends with '%'))~"},
    {R"~(("hello"):match("[a"))~", R"~(error: malformed pattern (missing ']'))~"},
    {R"~(("hello"):match("["))~", R"~(error: malformed pattern (missing ']'))~"},
    {R"~(("hello"):match("[]"))~", R"~(error: malformed pattern (missing ']'))~"},
    {R"~(("hello"):match("[^]"))~", R"~(error: malformed pattern (missing ']'))~"},
    {R"~(("x]"):match("[]]"))~", R"~("]")~"},
    {R"~(("-"):match("[a-]"))~", R"~("-")~"},
    {R"~(("^"):match("[%^]"))~", R"~("^")~"},
    {R"~(("^"):match("[^^]"))~", R"~(nil)~"},
    {R"~(("b"):match("[^a]"))~", R"~("b")~"},
    {R"~(("a"):match("[^a]"))~", R"~(nil)~"},
    {R"~(("a]"):match("[%]]+"))~", R"~("]")~"},
    {R"~(("a%"):match("[%%]"))~", R"~("%")~"},
    {R"~(("c"):match("[a-c]"))~", R"~("c")~"},
    {R"~(("d"):match("[a-c]"))~", R"~(nil)~"},
    {R"~(("x-y"):match("[%a-]+"))~", R"~("x-y")~"},
    {R"~(("hello123"):gsub("[a-f0-2]", "*"))~", R"~("h*llo**3" 3)~"},
    {R"~(("hello"):match("[%a%d]+"))~", R"~("hello")~"},
    {R"~(("a.b"):find("%."))~", R"~(2 2)~"},
    {R"~(("50%"):find("%%"))~", R"~(3 3)~"},
    {R"~(("a+b"):find("%+"))~", R"~(2 2)~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%a", "*")))~", R"~("**5 _.!\9\1~**\255")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%A", "*")))~", R"~("aZ********fG*")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%c", "*")))~", R"~("aZ5 _.!**~fG\255")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%C", "*")))~", R"~("*******\9\1****")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%d", "*")))~", R"~("aZ* _.!\9\1~fG\255")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%D", "*")))~", R"~("**5**********")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%l", "*")))~", R"~("*Z5 _.!\9\1~*G\255")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%L", "*")))~", R"~("a*********f**")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%p", "*")))~", R"~("aZ5 ***\9\1*fG\255")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%P", "*")))~", R"~("****_.!**~***")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%s", "*")))~", R"~("aZ5*_.!*\1~fG\255")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%S", "*")))~", R"~("*** ***\9*****")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%u", "*")))~", R"~("a*5 _.!\9\1~f*\255")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%U", "*")))~", R"~("*Z*********G*")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%w", "*")))~", R"~("*** _.!\9\1~**\255")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%W", "*")))~", R"~("aZ5*******fG*")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%x", "*")))~", R"~("*Z* _.!\9\1~*G\255")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("%X", "*")))~", R"~("a*5*******f**")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("[%w_]", "*")))~", R"~("*** *.!\9\1~**\255")~"},
    {R"~((("aZ5 _.!\t\1~fG\255"):gsub("[^%s%p]", "*")))~", R"~("*** _.!\9*~***")~"},
    {R"~((("a\0b"):gsub("%Z", "*")))~", R"~("*\0*")~"},
    {R"~((("a\0b"):gsub(".", "*")))~", R"~("***")~"},
    {R"~(("aaa"):match("a*a"))~", R"~("aaa")~"},
    {R"~(("aaa"):match("^(a*)(a)$"))~", R"~("aa" "a")~"},
    {R"~(("aaa"):match("a-a"))~", R"~("a")~"},
    {R"~(("<a><b>"):match("<(.-)>"))~", R"~("a")~"},
    {R"~(("<a><b>"):match("<(.*)>"))~", R"~("a><b")~"},
    {R"~(("hello"):match("()"))~", R"~(1)~"},
    {R"~(("hello"):match("()", 3))~", R"~(3)~"},
    {R"~(("hello"):match("l()"))~", R"~(4)~"},
    {R"~(("hello"):match("(l)(l)()", -3))~", R"~("l" "l" 5)~"},
    {R"~(("x"):match(string.rep("(", 32) .. "x" .. string.rep(")", 32)))~",
     R"~("x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x" "x")~"},
    {R"~(("x"):match(string.rep("(", 33) .. "x" .. string.rep(")", 33)))~", R"~(error: too many captures)~"},
    {R"~(each(("one two  three"):gmatch("%a+")))~", R"~(""one" | "two" | "three"")~"},
    {R"~(each(("k=v, a=b"):gmatch("(%w+)=(%w+)")))~", R"~(""k" "v" | "a" "b"")~"},
    {R"~(each(("abc"):gmatch("")))~", R"~(""" | "" | "" | """)~"},
    {R"~(each(("abc"):gmatch("a*")))~", R"~(""a" | "" | "" | """)~"},
    {R"~(each(("^a^a"):gmatch("^a")))~", R"~(""^a" | "^a"")~"},
    {R"~(each(("a1b2"):gmatch("()%d")))~", R"~("2 | 4")~"},
    {R"~(each(("a,b,,c"):gmatch("([^,]*)")))~", R"~(""a" | "" | "b" | "" | "" | "c" | """)~"},
    {R"~(each(("hello"):gmatch("(l)(l)")))~", R"~(""l" "l"")~"},
    {R"~(each(string.gmatch(123, "%d")))~", R"~(""1" | "2" | "3"")~"},
    {R"~(each(("x"):gmatch("(")))~", R"~(error: unfinished capture)~"},
    {R"~(("hello world"):gsub("o", "0"))~", R"~("hell0 w0rld" 2)~"},
    {R"~(("hello"):gsub("", "-"))~", R"~("-h-e-l-l-o-" 6)~"},
    {R"~(("abc"):gsub("%w*", "-"))~", R"~("--" 2)~"},
    {R"~(("hello world"):gsub("(%w+)", "<%1>"))~", R"~("<hello> <world>" 2)~"},
    {R"~(("hello"):gsub("l", "%0%0"))~", R"~("hellllo" 2)~"},
    {R"~(("hello"):gsub("(l)", "%2"))~", R"~(error: invalid capture index)~"},
    {R"~(("hello"):gsub("l", "%1"))~", R"~("hello" 2)~"},
    {R"~(("hello"):gsub("e", "%%"))~", R"~("h%llo" 1)~"},
    {R"~(("hello"):gsub("e", "%x"))~", R"~("hxllo" 1)~"},
    {R"~(string.byte((("hello"):gsub("e", "%")), 1, -1))~", R"~(104 0 108 108 111)~"},
    {R"~(("aaa"):gsub("a", "b", 2))~", R"~("bba" 2)~"},
    {R"~(("aaa"):gsub("a", "b", 0))~", R"~("aaa" 0)~"},
    {R"~(("aaa"):gsub("a", "b", -1))~", R"~("aaa" 0)~"},
    {R"~(("aaa"):gsub("a", "b", 2.7))~", R"~("bba" 2)~"},
    {R"~(("aaa"):gsub("^a", "b"))~", R"~("baa" 1)~"},
    {R"~(("hello"):gsub("^", ">"))~", R"~(">hello" 1)~"},
    {R"~(("hello"):gsub("$", "<"))~", R"~("hello<" 1)~"},
    {R"~(("hello"):gsub("^x*", "-"))~", R"~("-hello" 1)~"},
    {R"~(("$name is $age"):gsub("%$(%w+)", {name = "Bob", age = 42}))~", R"~("Bob is 42" 2)~"},
    {R"~(("a b"):gsub("%w", {a = false}))~", R"~("a b" 2)~"},
    {R"~(("ab"):gsub("%w", {a = {}}))~", R"~(error: invalid replacement value (a table))~"},
    {R"~(("ab"):gsub("()", {[1] = "x", [3] = "z"}))~", R"~("xabz" 3)~"},
    {R"~(("abc"):gsub("%w", function(c) return c:upper() .. "." end))~", R"~("A.B.C." 3)~"},
    {R"~(("abc"):gsub("%w", function() end))~", R"~("abc" 3)~"},
    {R"~(("abc"):gsub("(%w)(%w)", function(a, b) return b .. a end))~", R"~("bac" 1)~"},
    {R"~(("abc"):gsub("%w", function() return 1 end))~", R"~("111" 3)~"},
    {R"~(("abc"):gsub("%w", function() return true end))~", R"~(error: invalid replacement value (a boolean))~"},
    {R"~(("abc"):gsub("%w", function() error("told", 0) end))~", R"~(error: told)~"},
    {R"~(("abc"):gsub("()(%w)", function(p, c) return p .. c end))~", R"~("1a2b3c" 3)~"},
    {R"~(("abc"):gsub("a", true))~", R"~(error: bad argument #2 to 'gsub' (string/function/table expected))~"},
    {R"~(("abc"):gsub("b", 5))~", R"~("a5c" 1)~"},
    {R"~(("abc"):gsub("a"))~", R"~(error: bad argument #2 to 'gsub' (string/function/table expected))~"},
    {R"~(("a.b.c"):gsub("%.", "/"))~", R"~("a/b/c" 2)~"},
    {R"~(("abc"):gsub("(", "x"))~", R"~("xaxbxcx" 4)~"},
    {R"~(("abc"):gsub("%", "x"))~", R"~(error: malformed pattern (ends with '%'))~"},
    {R"~(("hello world from lua"):gsub("(%w+) (%w+)", "%2 %1"))~", R"~("world hello lua from" 2)~"},
    {R"~(("x = 1, y = 2"):gsub("(%w+) = (%w+)", "%2 = %1"))~", R"~("1 = x, 2 = y" 2)~"},
    {R"~(string.find())~", R"~(error: bad argument #1 to 'find' (string expected, got no value))~"},
    {R"~(string.match("x"))~", R"~(error: bad argument #2 to 'match' (string expected, got no value))~"},
    {R"~(string.gmatch(nil, "x"))~", R"~(error: bad argument #1 to 'gmatch' (string expected, got nil))~"},
    {R"~(string.find("x", "x", "y"))~", R"~(error: bad argument #3 to 'find' (number expected, got string))~"},
    {R"~(string.gsub("x", "x", "y", "z"))~", R"~(error: bad argument #4 to 'gsub' (number expected, got string))~"},
    {R"~(string.gsub({}, "x", "y"))~", R"~(error: bad argument #1 to 'gsub' (string expected, got table))~"},
    {R"~(string.rep("ab", 3):find("b", 3))~", R"~(4 4)~"},
    {R"~(("hello"):find("l", 2.9))~", R"~(3 3)~"},
    {R"~(("a\nb"):find("^b"))~", R"~(nil)~"},
    {R"~(("a\nb"):find("\nb$"))~", R"~(2 3)~"},
    {R"~(("aXb"):find("%u"))~", R"~(2 2)~"},
    {R"~(("hello"):find("e", 1, nil))~", R"~(2 2)~"},
    {R"~(("a\0b"):find(".\0b"))~", R"~(1 1)~"},
    {R"~(("a\0b"):gsub("\0", "x"))~", R"~("xax\0xbx" 4)~"},
    {R"~(("a\0b"):gsub("%z", "x"))~", R"~("axb" 1)~"},
    {R"~(("hello"):find("l", "3"))~", R"~(3 3)~"},
    {R"~(("x"):gsub(".", {x = 1.5}))~", R"~("1.5" 1)~"},
    {R"~(("x"):gsub(".", {x = -0}))~", R"~("-0" 1)~"},
    {R"~(("x"):gsub(".", function() return 2^63 end))~", R"~("9.2233720368548e+18" 1)~"},
    {R"~(("x"):gsub(".", "%1"))~", R"~("x" 1)~"},
    {R"~(("x"):gsub("(.)", "%9"))~", R"~(error: invalid capture index)~"},
    {R"~(("ab"):gsub("(a)(b)", "%2%1%0"))~", R"~("baab" 1)~"},
    {R"~(("abc"):find("b", 1, false))~", R"~(2 2)~"},
    {R"~(("a+b"):find("+", 1, "yes"))~", R"~(2 2)~"},
    {R"~(("a.b"):match(".", 1, true))~", R"~("a")~"},
    {R"~(each(("abc"):gmatch(".", 2)))~", R"~(""a" | "b" | "c"")~"},
    {R"~((" x"):find("%s*"))~", R"~(1 1)~"},
    {R"~(("aaa"):find("a-", 2))~", R"~(2 1)~"},
    {R"~(("aaa"):find("a-$", 2))~", R"~(2 3)~"},
    {R"~(("x"):find("[%"))~", R"~(error: malformed pattern (missing ']'))~"},
    {R"~(("x"):find("[%a"))~", R"~(error: malformed pattern (missing ']'))~"},
    {R"~(("x"):find("[a-"))~", R"~(error: malformed pattern (missing ']'))~"},
    {R"~(("-"):find("[-]"))~", R"~(1 1)~"},
    {R"~(("b"):find("[a-c-e]"))~", R"~(1 1)~"},
    {R"~(("-"):find("[a-c-e]"))~", R"~(1 1)~"},
    {R"~(("d"):find("[a-c-e]"))~", R"~(nil)~"},
    {R"~(("%"):find("[%]"))~", R"~(error: malformed pattern (missing ']'))~"},
    {R"~(("x"):find("%x"))~", R"~(nil)~"},
    {R"~(("abc"):find("[b-a]"))~", R"~(nil)~"},
    {R"~(("a"):find("[%a-z]"))~", R"~(1 1)~"},
    {R"~(("-"):find("[%a-z]"))~", R"~(1 1)~"},
    {R"~(("5"):find("[]-9]"))~", R"~(nil)~"},
    {R"~((("a.b"):gsub("[.]", "!")))~", R"~("a!b")~"},
    {R"~((("aaa"):gsub("a?", "x")))~", R"~("xxxx")~"},
    {R"~((("abc"):gsub(".-", "x")))~", R"~("xaxbxcx")~"},
    {R"~((("abc"):gsub("b*", "x")))~", R"~("xaxxcx")~"},
    {R"~((("hello world"):gsub("o", "%0%0", 1)))~", R"~("helloo world")~"},
    {R"~(("f(a)"):find("%b()", 3))~", R"~(nil)~"},
    {R"~(("()"):find("%b()"))~", R"~(1 2)~"},
    {R"~((")("):find("%b)("))~", R"~(1 2)~"},
    {R"~(("abc"):find("%bac"))~", R"~(1 3)~"},
    {R"~(("aXbXc"):match("(X).-%1"))~", R"~("X")~"},
    {R"~(("ab"):match("(a)(b)(%2)"))~", R"~(nil)~"},
    {R"~(("abb"):match("(a)(b)(%2)"))~", R"~("a" "b" "b")~"},
    {R"~(("hello"):match("()(l+)()"))~", R"~(3 "ll" 5)~"},
    {R"~(string.match(string.rep("a", 10), "^(a-)(a+)$"))~", R"~("" "aaaaaaaaaa")~"},
    {R"~(each(("the quick fox"):gmatch("%f[%w]%w+")))~", R"~(""the" | "quick" | "fox"")~"},
    {R"~(each(("abc"):gmatch("()")))~", R"~("1 | 2 | 3 | 4")~"},
    {R"~(each(("aaa"):gmatch("a-")))~", R"~(""" | "" | "" | """)~"},
    {R"~(("\195\191a"):find("[\192-\255]+"))~", R"~(1 1)~"},
    {R"~(("hello"):gsub("l", "x", 2^32 + 1))~", R"~("hexlo" 1)~"},
    {R"~(counted("%a"), counted("%A"), counted("%c"), counted("%C"), counted("%d"), counted("%D"), counted("%l"), counted("%L"), counted("%p"), counted("%P"))~",
     R"~(52 204 33 223 10 246 26 230 32 224)~"},
    {R"~(counted("%s"), counted("%S"), counted("%u"), counted("%U"), counted("%w"), counted("%W"), counted("%x"), counted("%X"), counted("%z"), counted("%Z"))~",
     R"~(6 250 26 230 62 194 22 234 1 255)~"},
    {R"~(counted("[%p%s]"), counted("[^%w%c]"), counted("[\1-\31]"), counted("[a-z]"), counted("[\128-\255]"), counted("."), counted("%f[%w]"))~",
     R"~(38 161 31 26 128 256 3)~"},
    {R"~(counted("[\0-\31]"))~", R"~(error: malformed pattern (missing ']'))~"},
    {R"~(("abcabd"):find("abd", 1, true))~", R"~(4 6)~"},
    {R"~(("ab"):find("abc", 1, true))~", R"~(nil)~"},
    {R"~(("ab"):find("ab", 1, true))~", R"~(1 2)~"},
    {R"~(("ab"):find("b", 2, true))~", R"~(2 2)~"},
    {R"~(("ab"):find("", 3, true))~", R"~(3 2)~"},
    {R"~(string.rep("x", 100):find(string.rep("x", 65), 1, true))~", R"~(1 65)~"},
    {R"~(string.rep("x", 100):find(string.rep("x", 65) .. "y", 1, true))~", R"~(nil)~"},
    {R"~((string.rep("x", 100) .. "y"):find(string.rep("x", 65) .. "y", 1, true))~", R"~(36 101)~"},
    // A start past the end, however large, finds nothing.
    {R"~(("hello"):find("l", 2^53))~", R"~(nil)~"},
};

// Pastes the expression into a chunk as the arguments of `shown`, so a call keeps all its results:
// `("hello"):find("(l)(l)")` comes back as `3 4 "l" "l"`. A row that wants only the first result
// puts the call in parentheses of its own, as the gsub rows without a count do. What `each`
// returns is itself a string and is quoted a second time, hence the doubled quotes in those rows.
// kShow must have run before; without it the call of `shown` raises, and the text becomes an
// error's.
std::string shownBy(const std::string& expression) {
    // The inner pcall turns an error raised by the expression into text, so the chunk still gives
    // 0 for the rows that expect one. Another value means that the chunk did not compile or was
    // ended from outside the pcall; `result` would then still hold the text of an earlier row. `ok
    // and text or ...` is sound because `shown` returns a string, and in Lua even an empty one
    // counts as true. The check is an EXPECT because gtest's ASSERT macros return without a value,
    // which a function returning a string cannot do.
    EXPECT_EQ(
        ScriptEngine::defaultEngine()->executeString("local ok, text = pcall(function() return shown(" + expression +
                                                     ") end) result = ok and text or 'error: ' .. tostring(text)"),
        0);
    // The chunk's own locals are gone once it has ended, so it hands its text over in the global
    // `result`, which is pushed here.
    lua_getglobal(state(), "result");
    // The characters belong to Lua and are sure to stay only while the value is on the stack, so
    // they are copied before the pop. The copy ends at the first zero byte; `printable` writes
    // such a byte as a backslash and a 0, so a shown string like the one from `"a\0b"` arrives
    // whole.
    std::string text = lua_tostring(state(), -1);
    // Balances the push above. Without it the stack would grow by one slot for each row of kCases,
    // and Lua promises a C caller only a limited number of free slots.
    lua_pop(state(), 1);
    return text;
}

// Runs the whole table in one Lua state and compares text with text. The checks on the rows are
// EXPECTs, so one run reports all the rows that differ, not just the first. To add a case, add a
// pair to kCases: a Lua expression, and either the exact text that `shown` makes of its values or
// "error: " with the end of the message.
TEST(Patterns, GiveWhatLua51Gives) {
    // Stops the test if the helpers do not load, since all the rows would then fail for that one
    // reason. `shown`, `each`, `counted` and `everyByte` are globals because the rows are compiled
    // as separate chunks; a local of kShow, such as `printable`, can be reached only through the
    // functions that use it.
    ASSERT_EQ(ScriptEngine::defaultEngine()->executeString(kShow), 0);
    // No row assigns a global, so the rows do not depend on their order and can be moved or taken
    // out one by one.
    for (const auto& [expression, expected] : kCases) {
        // Evaluated once and kept, so that the checks and the message of a failure speak of the
        // same run.
        const std::string result = shownBy(expression);
        // A view gives the prefix test and the substr below without copying; it stays valid
        // because the table holds string literals.
        const std::string_view want = expected;
        // The prefix has 7 characters, which is the 7 given to substr. For `("x"):match("%b")` the
        // table has "error: unbalanced pattern", while the result has the chunk's name and line
        // between "error: " and "unbalanced pattern"; so the start and the end are tested apart. A
        // message without a place, as from `error("told", 0)`, passes too. A string value cannot
        // be taken for an error here, because `shown` puts a quote in front of it.
        if (want.starts_with("error: ")) {
            // After the place of the call, as Lua's errors name it.
            EXPECT_TRUE(result.starts_with("error: ") && result.ends_with(want.substr(7))) << expression << "\n"
                                                                                           << result;
        } else {
            // The whole text has to agree, quotes and spaces included, which keeps types apart: a
            // position capture is shown as 1, a matched digit as "1". A tab in the subject is
            // expected as \9, and the raw literals of the table keep that backslash as it is.
            EXPECT_EQ(result, expected) << expression;
        }
    }
}

// Patterns that backtrack for longer than the game may wait, and that recurse deeper than the native stack holds. Each
// ends in the budget's error, which the script's own pcall cannot outlast, or in "stack overflow"; the game goes on.
TEST(Patterns, EndWithinTheBudgetAndTheStack) {
    // One engine serves all the rounds, so each round also starts from whatever state the run
    // before it left behind.
    ScriptEngine* scripts = ScriptEngine::defaultEngine();
    // Pairs of a chunk and a part of the error that must end it. In the first, 40 letters can be
    // shared out among 40 `a*` items in C(80,40) ways, about 10^23, and none leads to a 'b', so
    // time runs out. The loop around pcall would go on for ever if pcall could hold the budget's
    // error. With a million `a?` on a million letters each item finds its letter and nothing is
    // retried, so depth is what runs out. `again` nests gsub inside its own replacement function
    // without end.
    for (auto [attack, error] : std::initializer_list<std::pair<const char*, const char*>>{
             {"string.find(string.rep('a', 40), string.rep('a*', 40) .. 'b')", "ran past the scripts' budget"},
             {"local s = string.rep('a', 40) while true do pcall(s.match, s, string.rep('a-', 40) .. 'b') end",
              "ran past the scripts' budget"},
             {"string.gsub(string.rep('a', 40), string.rep('a?', 40) .. 'b', 'x')", "ran past the scripts' budget"},
             {"for _ in string.rep('a', 40):gmatch(string.rep('(a*)', 30) .. '%1b') do end",
              "ran past the scripts' budget"},
             {"string.find(string.rep('a', 1e6), '.-.-.-b')", "ran past the scripts' budget"},
             {"string.rep('(', 1e5):find(string.rep('%b()', 1e5))", "ran past the scripts' budget"},
             {"string.find(string.rep('a', 1e6), string.rep('a?', 1e6))", "stack overflow"},
             {"string.match(string.rep('a', 1e6), string.rep('a-', 1e6) .. 'b')", "stack overflow"},
             {"local function again(s) return (s:gsub('.', again)) end again('x')", "stack overflow"},
         }) {
        // Adds the chunk's text to any failure in this round; the checks below do not all name it
        // themselves.
        SCOPED_TRACE(attack);
        // Made before the chunk runs and anew in each round, so no round uses up the allowance of
        // another. The size is 2 * 2^30 = 2147483648, one more than a 32-bit int holds, hence the
        // shift on a std::size_t.
        test::Watchdog watchdog(std::chrono::seconds(15), std::size_t{2} << 30);
        // executeString's result tells only that a run failed; the reason is looked for in the
        // logged text. The object is made inside the loop so that a round is judged by its own
        // errors, not by those of the round before.
        test::LoggedErrors errors;
        // The run has to fail: a matcher that gave up quietly and returned nil would give 0 and be
        // caught here.
        EXPECT_NE(scripts->executeString(attack), 0);
        // Tells the two limits apart: a row that should run out of time does not pass by
        // overflowing the stack, nor the other way round. The logged text is printed when the
        // expected part is not in it.
        EXPECT_TRUE(errors.mention(error)) << errors.text();
        // Uses the same matcher again on a small input. A budget still spent from the run before,
        // or a stack not wound back, would show here as a failure.
        EXPECT_EQ(scripts->executeString("after = ('ab'):gsub('b', 'c')"), 0) << "the next call runs as before";
    }
    // A plain search takes time linear in the lengths, where comparing the needle at each place would not end.
    test::Watchdog watchdog(std::chrono::seconds(15), std::size_t{2} << 30);
    // The needle is 10,000,001 bytes long and fits at 10,000,000 places in the 20,000,000 letters.
    // At each of them 10^7 letters agree before the 'b' does not, so comparing place by place
    // would take about 10^14 steps, against some 3 * 10^7 for a linear search. The fourth
    // argument, true, asks for the plain search. The script's assert turns a false find into an
    // error, so 0 means both that the search ended in time and that it found nothing.
    EXPECT_EQ(scripts->executeString("assert(not string.rep('a', 2e7):find(string.rep('a', 1e7) .. 'b', 1, true))"), 0);
}

}  // namespace
