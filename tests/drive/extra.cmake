foreach(name commands window)
    add_test(NAME drive.${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/drive/${name}.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(drive.${name} PROPERTIES LABELS drive ENVIRONMENT SDL_AUDIODRIVER=dummy)
endforeach()
