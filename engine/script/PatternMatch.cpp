#include "engine/script/PatternMatch.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/script/Lua.h"
#include "engine/script/ScriptLimits.h"

namespace engine {
namespace {

constexpr int kMostCaptures = 32;
constexpr std::ptrdiff_t kUnfinished = -1;
constexpr std::ptrdiff_t kPosition = -2;
// Steps of matching between two looks at the clock: some microseconds.
constexpr unsigned kStepsBetweenChecks = 1024;
// Native stack that the matcher's recursion uses between two looks at what is left: little beside the reserve.
constexpr std::uintptr_t kStackBetweenChecks = 16 << 10;
// A plain search compares a needle of up to this length at each place of the text, which is faster for short ones, and
// searches for a longer one in linear time.
constexpr std::size_t kShortNeedle = 16;
constexpr char kEscape = '%';
constexpr char kSpecials[] = "^$*+?.([%-";

int byte(char c) { return static_cast<unsigned char>(c); }

// One match under way over the subject. A pattern ends at its first zero byte, as Lua 5.1's do. Its frames hold nothing
// to destroy, so that an error may leave them at any point.
struct Match {
    Match(lua_State* state, const char* subject, std::size_t length, const char* pattern)
        : state(state), subject(subject), subjectEnd(subject + length), patternEnd(pattern + std::strlen(pattern)) {}

    lua_State* state;
    const char* subject;
    const char* subjectEnd;
    const char* patternEnd;
    int level = 0;
    unsigned steps = 0;
    std::uintptr_t nextStackCheck = UINTPTR_MAX;  // the frame address below which the stack is looked at again
    struct {
        const char* start;
        std::ptrdiff_t length;
    } captures[kMostCaptures];
};

[[noreturn]] void fail(Match& m, const char* message) {
    luaL_error(m.state, "%s", message);
    __builtin_unreachable();
}

// Every so often the clock: past the budget, the budget's own error.
void step(Match& m) {
    if (++m.steps % kStepsBetweenChecks == 0) ScriptLimits::checkStack(m.state);
}

// What native stack is left, at the first level of recursion and then at each few kilobytes deeper: short of it,
// "stack overflow". Every match starts with a look, so that a gsub whose function calls gsub in turn is caught too.
void checkDepth(Match& m) {
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (here >= m.nextStackCheck) return;
    if (ScriptLimits::isStackShort()) ScriptLimits::checkStack(m.state);
    m.nextStackCheck = here - kStackBetweenChecks;
}

// The end of the single-character class at `p`.
const char* classEnd(Match& m, const char* p) {
    const char c = *p++;
    if (c == kEscape) {
        if (p == m.patternEnd) fail(m, "malformed pattern (ends with '%')");
        return p + 1;
    }
    if (c == '[') {
        if (*p == '^') p++;
        // The first character is never the closing one, so that "[]]" is a set.
        do {
            if (p == m.patternEnd) fail(m, "malformed pattern (missing ']')");
            if (*p++ == kEscape && p < m.patternEnd) p++;
        } while (*p != ']');
        return p + 1;
    }
    return p;
}

// The classes of the C locale's characters, which the game never changes: bytes past 127 are in none.
enum Kind : unsigned char {
    kLetter = 1,
    kControl = 2,
    kDigit = 4,
    kLower = 8,
    kPunctuation = 16,
    kSpace = 32,
    kUpper = 64,
    kHexDigit = 128
};

constexpr std::array<unsigned char, 256> kKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (int c = 0; c < 128; c++) {
        const bool lower = c >= 'a' && c <= 'z', upper = c >= 'A' && c <= 'Z', digit = c >= '0' && c <= '9';
        const bool control = c < 32 || c == 127, space = (c >= '\t' && c <= '\r') || c == ' ';
        kinds[c] = (lower || upper ? kLetter : 0) | (control ? kControl : 0) | (digit ? kDigit : 0) |
                   (lower ? kLower : 0) | (upper ? kUpper : 0) | (space ? kSpace : 0) |
                   (!control && !lower && !upper && !digit && c != ' ' ? kPunctuation : 0) |
                   (digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ? kHexDigit : 0);
    }
    return kinds;
}();

bool isDigit(int c) { return kKinds[c] & kDigit; }

// Class %`name` (a letter, upper case for the complement), or the character itself.
bool matchClass(int c, int name) {
    unsigned kinds;
    // Only the letter in either case gives each of these.
    switch (name | 0x20) {
    case 'a': kinds = kLetter; break;
    case 'c': kinds = kControl; break;
    case 'd': kinds = kDigit; break;
    case 'l': kinds = kLower; break;
    case 'p': kinds = kPunctuation; break;
    case 's': kinds = kSpace; break;
    case 'u': kinds = kUpper; break;
    case 'w': kinds = kLetter | kDigit; break;
    case 'x': kinds = kHexDigit; break;
    case 'z': return (c == 0) == (name == 'z');
    default: return name == c;
    }
    return ((kKinds[c] & kinds) != 0) == ((name & 0x20) != 0);
}

// `p` is at the set's '[' and `last` at its ']'.
bool matchSet(int c, const char* p, const char* last) {
    bool in = true;
    if (p[1] == '^') {
        in = false;
        p++;
    }
    while (++p < last) {
        if (*p == kEscape) {
            p++;
            if (matchClass(c, byte(*p))) return in;
        } else if (p[1] == '-' && p + 2 < last) {
            p += 2;
            if (byte(p[-2]) <= c && c <= byte(*p)) return in;
        } else if (byte(*p) == c) {
            return in;
        }
    }
    return !in;
}

bool matchSingle(int c, const char* p, const char* end) {
    switch (*p) {
    case '.': return true;
    case kEscape: return matchClass(c, byte(p[1]));
    case '[': return matchSet(c, p, end - 1);
    default: return byte(*p) == c;
    }
}

const char* match(Match& m, const char* s, const char* p);

const char* matchBalance(Match& m, const char* s, const char* p) {
    if (p >= m.patternEnd || p + 1 >= m.patternEnd) fail(m, "unbalanced pattern");
    if (s >= m.subjectEnd || *s != *p) return nullptr;
    const char open = p[0], close = p[1];
    int depth = 1;
    while (++s < m.subjectEnd) {
        step(m);
        if (*s == close) {
            if (--depth == 0) return s + 1;
        } else if (*s == open) {
            depth++;
        }
    }
    return nullptr;
}

// The longest run of the class, then shorter ones.
const char* matchMost(Match& m, const char* s, const char* p, const char* end) {
    std::ptrdiff_t count = 0;
    while (s + count < m.subjectEnd && matchSingle(byte(s[count]), p, end)) {
        count++;
        step(m);
    }
    for (; count >= 0; count--) {
        if (const char* result = match(m, s + count, end + 1)) return result;
    }
    return nullptr;
}

// The shortest run of the class, then longer ones.
const char* matchLeast(Match& m, const char* s, const char* p, const char* end) {
    for (;;) {
        if (const char* result = match(m, s, end + 1)) return result;
        if (s < m.subjectEnd && matchSingle(byte(*s), p, end)) {
            s++;
        } else {
            return nullptr;
        }
    }
}

const char* startCapture(Match& m, const char* s, const char* p, std::ptrdiff_t what) {
    if (m.level >= kMostCaptures) fail(m, "too many captures");
    m.captures[m.level].start = s;
    m.captures[m.level].length = what;
    m.level++;
    const char* result = match(m, s, p);
    if (!result) m.level--;
    return result;
}

const char* endCapture(Match& m, const char* s, const char* p) {
    int open = m.level - 1;
    while (open >= 0 && m.captures[open].length != kUnfinished) open--;
    if (open < 0) fail(m, "invalid pattern capture");
    m.captures[open].length = s - m.captures[open].start;
    const char* result = match(m, s, p);
    if (!result) m.captures[open].length = kUnfinished;
    return result;
}

// A back reference, %1 to %9, to a closed capture; a position capture matches nothing.
const char* matchCapture(Match& m, const char* s, int digit) {
    const int index = digit - '1';
    if (index < 0 || index >= m.level || m.captures[index].length == kUnfinished) fail(m, "invalid capture index");
    const std::ptrdiff_t length = m.captures[index].length;
    if (length >= 0 && m.subjectEnd - s >= length && std::memcmp(m.captures[index].start, s, length) == 0) {
        return s + length;
    }
    return nullptr;
}

// Where the match of pattern `p` at `s` ends, or null. Recurses for each item that may backtrack.
const char* match(Match& m, const char* s, const char* p) {
    checkDepth(m);
    for (;;) {
        step(m);
        if (p == m.patternEnd) return s;
        switch (*p) {
        case '(':
            if (p[1] == ')') return startCapture(m, s, p + 2, kPosition);
            return startCapture(m, s, p + 1, kUnfinished);
        case ')': return endCapture(m, s, p + 1);
        case '$':
            if (p + 1 == m.patternEnd) return s == m.subjectEnd ? s : nullptr;
            break;
        case kEscape:
            if (p[1] == 'b') {
                s = matchBalance(m, s, p + 2);
                if (!s) return nullptr;
                p += 4;
                continue;
            }
            if (p[1] == 'f') {
                p += 2;
                if (*p != '[') fail(m, "missing '[' after '%f' in pattern");
                const char* end = classEnd(m, p);
                const int before = s == m.subject ? 0 : byte(s[-1]);
                const int at = s < m.subjectEnd ? byte(*s) : 0;
                if (matchSet(before, p, end - 1) || !matchSet(at, p, end - 1)) return nullptr;
                p = end;
                continue;
            }
            if (isDigit(byte(p[1]))) {
                s = matchCapture(m, s, byte(p[1]));
                if (!s) return nullptr;
                p += 2;
                continue;
            }
            break;
        }
        const char* end = classEnd(m, p);
        const bool matches = s < m.subjectEnd && matchSingle(byte(*s), p, end);
        switch (*end) {
        case '?':
            if (matches) {
                if (const char* result = match(m, s + 1, end + 1)) return result;
            }
            p = end + 1;
            continue;
        case '*': return matchMost(m, s, p, end);
        case '+': return matches ? matchMost(m, s + 1, p, end) : nullptr;
        case '-': return matchLeast(m, s, p, end);
        default:
            if (!matches) return nullptr;
            s++;
            p = end;
        }
    }
}

// Capture `index`, or the whole match when there is no capture.
void pushCapture(Match& m, int index, const char* s, const char* e) {
    if (index >= m.level) {
        if (index != 0) fail(m, "invalid capture index");
        lua_pushlstring(m.state, s, e - s);
        return;
    }
    const std::ptrdiff_t length = m.captures[index].length;
    if (length == kUnfinished) fail(m, "unfinished capture");
    if (length == kPosition) {
        lua_pushinteger(m.state, m.captures[index].start - m.subject + 1);
    } else {
        lua_pushlstring(m.state, m.captures[index].start, length);
    }
}

// The captures, or the whole match when there is none and `s` is given.
int pushCaptures(Match& m, const char* s, const char* e) {
    const int count = m.level == 0 && s ? 1 : m.level;
    luaL_checkstack(m.state, count, "too many captures");
    for (int index = 0; index < count; index++) pushCapture(m, index, s, e);
    return count;
}

// A start index from 1, counted from the end when negative, held within the subject.
std::size_t startOffset(lua_State* state, int argument, std::size_t length) {
    lua_Integer start = luaL_optinteger(state, argument, 1);
    if (start < 0) start += static_cast<lua_Integer>(length) + 1;
    if (start < 1) return 0;
    return static_cast<std::size_t>(start) > length ? length : static_cast<std::size_t>(start - 1);
}

// Where `needle` first is in `text`, in time linear in the two lengths whatever they hold.
const char* search(const char* text, std::size_t length, const char* needle, std::size_t needleLength) {
    if (needleLength > kShortNeedle) return static_cast<const char*>(memmem(text, length, needle, needleLength));
    if (needleLength == 0) return text;
    if (needleLength > length) return nullptr;
    const char* const last = text + (length - needleLength);
    for (const char* at = text; at <= last; at++) {
        at = static_cast<const char*>(std::memchr(at, *needle, last - at + 1));
        if (!at) return nullptr;
        if (std::memcmp(at + 1, needle + 1, needleLength - 1) == 0) return at;
    }
    return nullptr;
}

int findOrMatch(lua_State* state, bool find) {
    std::size_t length = 0, patternLength = 0;
    const char* subject = luaL_checklstring(state, 1, &length);
    const char* pattern = luaL_checklstring(state, 2, &patternLength);
    const std::size_t offset = startOffset(state, 3, length);
    if (find && (lua_toboolean(state, 4) || !std::strpbrk(pattern, kSpecials))) {
        if (const char* found = search(subject + offset, length - offset, pattern, patternLength)) {
            const std::ptrdiff_t at = found - subject;
            lua_pushinteger(state, at + 1);
            lua_pushinteger(state, at + static_cast<std::ptrdiff_t>(patternLength));
            return 2;
        }
        lua_pushnil(state);
        return 1;
    }
    const bool anchored = *pattern == '^';
    if (anchored) pattern++;
    Match m(state, subject, length, pattern);
    const char* start = subject + offset;
    do {
        m.level = 0;
        if (const char* end = match(m, start, pattern)) {
            if (!find) return pushCaptures(m, start, end);
            lua_pushinteger(state, start - subject + 1);
            lua_pushinteger(state, end - subject);
            return pushCaptures(m, nullptr, nullptr) + 2;
        }
    } while (start++ < m.subjectEnd && !anchored);
    lua_pushnil(state);
    return 1;
}

int find(lua_State* state) { return findOrMatch(state, true); }

int matchString(lua_State* state) { return findOrMatch(state, false); }

// The iterator's upvalues: the subject, the pattern and where the next match may start. A '^' is a plain character.
int nextMatch(lua_State* state) {
    std::size_t length = 0;
    const char* subject = lua_tolstring(state, lua_upvalueindex(1), &length);
    const char* pattern = lua_tostring(state, lua_upvalueindex(2));
    Match m(state, subject, length, pattern);
    for (auto offset = static_cast<std::size_t>(lua_tointeger(state, lua_upvalueindex(3))); offset <= length;
         offset++) {
        m.level = 0;
        const char* start = subject + offset;
        if (const char* end = match(m, start, pattern)) {
            // After an empty match, the next starts one further.
            lua_pushinteger(state, end - subject + (end == start ? 1 : 0));
            lua_replace(state, lua_upvalueindex(3));
            return pushCaptures(m, start, end);
        }
    }
    return 0;
}

int gmatch(lua_State* state) {
    luaL_checkstring(state, 1);
    luaL_checkstring(state, 2);
    lua_settop(state, 2);
    lua_pushinteger(state, 0);
    lua_pushcclosure(state, nextMatch, 3);
    return 1;
}

// A replacement text: %0 is the whole match, %1 to %9 its captures, and % before anything else that character.
void addText(Match& m, luaL_Buffer* buffer, const char* s, const char* e) {
    std::size_t length = 0;
    const char* text = lua_tolstring(m.state, 3, &length);
    for (std::size_t i = 0; i < length; i++) {
        if (text[i] != kEscape) {
            luaL_addchar(buffer, text[i]);
            continue;
        }
        i++;  // a '%' at the end is followed by the string's closing zero byte
        if (!isDigit(byte(text[i]))) {
            luaL_addchar(buffer, text[i]);
        } else if (text[i] == '0') {
            luaL_addlstring(buffer, s, e - s);
        } else {
            pushCapture(m, text[i] - '1', s, e);
            luaL_addvalue(buffer);
        }
    }
}

void addReplacement(Match& m, luaL_Buffer* buffer, const char* s, const char* e, int kind) {
    lua_State* state = m.state;
    if (kind == LUA_TFUNCTION) {
        lua_pushvalue(state, 3);
        lua_call(state, pushCaptures(m, s, e), 1);
    } else if (kind == LUA_TTABLE) {
        pushCapture(m, 0, s, e);
        lua_gettable(state, 3);
    } else {
        addText(m, buffer, s, e);
        return;
    }
    if (!lua_toboolean(state, -1)) {
        lua_pop(state, 1);
        lua_pushlstring(state, s, e - s);
    } else if (!lua_isstring(state, -1)) {
        luaL_error(state, "invalid replacement value (a %s)", luaL_typename(state, -1));
    }
    luaL_addvalue(buffer);
}

int gsub(lua_State* state) {
    std::size_t length = 0;
    const char* subject = luaL_checklstring(state, 1, &length);
    const char* pattern = luaL_checkstring(state, 2);
    const int kind = lua_type(state, 3);
    // A count as an int, as Lua 5.1 reads it.
    const auto most = static_cast<int>(luaL_optinteger(state, 4, static_cast<lua_Integer>(length) + 1));
    luaL_argcheck(state, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
                  "string/function/table expected");
    const bool anchored = *pattern == '^';
    if (anchored) pattern++;
    Match m(state, subject, length, pattern);
    luaL_Buffer buffer;
    luaL_buffinit(state, &buffer);
    const char* s = subject;
    int count = 0;
    while (count < most) {
        m.level = 0;
        const char* end = match(m, s, pattern);
        if (end) {
            count++;
            addReplacement(m, &buffer, s, end, kind);
        }
        if (end && end > s) {
            s = end;
        } else if (s < m.subjectEnd) {
            luaL_addchar(&buffer, *s++);
        } else {
            break;
        }
        if (anchored) break;
    }
    luaL_addlstring(&buffer, s, m.subjectEnd - s);
    luaL_pushresult(&buffer);
    lua_pushinteger(state, count);
    return 2;
}

}  // namespace

void openPatternFunctions(lua_State* state) {
    static constexpr luaL_Reg kFunctions[] = {
        {"find", find}, {"match", matchString}, {"gmatch", gmatch}, {"gsub", gsub}};
    for (const luaL_Reg& function : kFunctions) {
        lua_pushcfunction(state, function.func);
        lua_setfield(state, -2, function.name);
    }
}

}  // namespace engine
