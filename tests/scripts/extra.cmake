# The api lists, the generated glue they are counted against, and a small package of test classes. The folders are
# given to the two files that read them, so that the compiler cache serves the others to a checkout in another folder.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/RegistrationTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    TARV_API_LISTS="${CMAKE_CURRENT_SOURCE_DIR}/scripts/api" TARV_GLUE="${PROJECT_BINARY_DIR}/glue")
tarv_lua_package(test-scripts ${CMAKE_CURRENT_SOURCE_DIR}/scripts/probe/Probe.pkg)
# The host's tests are Lua files, each run in a fresh state with the host's modules.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/HostTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    TARV_HOST_TESTS="${CMAKE_CURRENT_LIST_DIR}/host")
