if(NOT TARV_DEBUG_PANEL)
    set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/DebugTest.cpp PROPERTIES HEADER_FILE_ONLY ON)
endif()

add_test(NAME game.rating COMMAND tarv-drive --platform commentAppUrl=https://rate.example/tarv
    ${CMAKE_CURRENT_LIST_DIR}/rating/run.lua)
set_tests_properties(game.rating PROPERTIES LABELS "game;scenario" ENVIRONMENT "${headless}")
# The notice bar at window sizes of other shapes than the design's.
foreach(size IN LISTS other_sizes)
    add_test(NAME game.notice_bar-${size} COMMAND tarv-drive --size ${size} ${CMAKE_CURRENT_LIST_DIR}/notice_bar.lua)
    set_tests_properties(game.notice_bar-${size} PROPERTIES LABELS "game;scenario" ENVIRONMENT "${headless}")
endforeach()
