if(NOT TARV_DEBUG_PANEL)
    set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/DebugTest.cpp PROPERTIES HEADER_FILE_ONLY ON)
endif()
