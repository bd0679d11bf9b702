if(NOT TARV_DEBUG_PANEL)
    set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/DebugTest.cpp PROPERTIES HEADER_FILE_ONLY ON)
endif()

add_test(NAME game.rating COMMAND tarv-drive --platform commentAppUrl=https://rate.example/tarv
    ${CMAKE_CURRENT_LIST_DIR}/rating/run.lua)
set_tests_properties(game.rating PROPERTIES LABELS "game;scenario" ENVIRONMENT "${headless}")
