# The api lists, the generated glue they are counted against, and a small package of test classes.
target_compile_definitions(test-scripts PRIVATE TARV_API_LISTS="${CMAKE_CURRENT_SOURCE_DIR}/scripts/api"
    TARV_GLUE="${PROJECT_BINARY_DIR}/glue")
tarv_lua_package(test-scripts ${CMAKE_CURRENT_SOURCE_DIR}/scripts/probe/Probe.pkg)
# The host's tests are Lua files, each run in a fresh state with the host's modules.
target_compile_definitions(test-scripts PRIVATE TARV_HOST_TESTS="${CMAKE_CURRENT_LIST_DIR}/host")
