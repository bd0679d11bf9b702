# The tutorial's pages at window sizes of other shapes than the design's.
foreach(name new_player line_up_page rewards_unshared ladder_notice)
    foreach(size IN LISTS other_sizes)
        add_test(NAME tutorials.${name}-${size} COMMAND tarv-drive --size ${size} ${CMAKE_CURRENT_LIST_DIR}/${name}.lua)
        set_tests_properties(tutorials.${name}-${size} PROPERTIES LABELS "tutorials;scenario" ENVIRONMENT "${headless}")
    endforeach()
endforeach()
