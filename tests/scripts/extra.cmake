# The host's tests are Lua files, each run in a fresh state with the host's modules.
target_compile_definitions(test-scripts PRIVATE TARV_HOST_TESTS="${CMAKE_CURRENT_LIST_DIR}/host")
