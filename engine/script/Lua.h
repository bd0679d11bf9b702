#pragma once

// Lua and its binding library, for source files only.
#include <lua.hpp>
//
#include <tolua++.h>
