#pragma once

// Values chosen when the build is configured; see cmake/Settings.cmake.
namespace build {

extern const char* const kVersion;
extern const char* const kTableKey;
extern const char* const kLayoutKey;
extern const char* const kScriptKey;
extern const char* const kShareSalt;
extern const char* const kTestServerUrl;  // empty for none
extern const bool kPlainHttpUpdates;      // the resource update may use plain http beyond this machine

}  // namespace build
