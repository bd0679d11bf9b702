#pragma once

// What holds what among the engine objects that scripts reach, so that a binding can refuse a call that would make an
// object hold itself: such a cycle of references is never freed, and one that a script later breaks from inside frees
// an object while its own function runs.
namespace engine {

class Object;

// `given` was given to a script by a function of `giver`, which may hold it: a list that a record keeps.
void noteScriptGiven(Object* giver, Object* given);
// Whether `target` is `from`, or is reached from it through the objects of arrays and dictionaries, a node's children,
// user object and stencil, and what `from`'s functions gave. True too when there are too many to tell.
bool holdsObject(const Object* from, const Object* target);
// A copy of an array or a dictionary that a function gives scripts, and of the arrays and dictionaries in it, each
// once: the object that gives it may hold it and read it as objects of one class. The objects in it are shared.
Object* copyGivenList(const Object* list);

}  // namespace engine
