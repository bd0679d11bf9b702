#pragma once

struct lua_State;

// Tests that the bound functions' own argument tests cannot make, put in front of them once every module is open:
// a function that puts one node under another (a child, a stencil, an image, a label, a user object) refuses the
// node that would then draw itself, an array, a dictionary or a node's user object refuses what would then hold
// itself, and `goScene` refuses a tag that names no scene. A refusal is the argument error
// of the function's own style, raised before anything native runs. A guard that names a function no module binds is
// logged.
void guardScriptBindings(lua_State* state);
