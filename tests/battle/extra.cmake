# The battlefield at window sizes of other shapes than the design's.
foreach(size IN LISTS other_sizes)
    foreach(scenario field covers)
        add_test(NAME battle.${scenario}-${size}
                 COMMAND tarv-drive --size ${size} ${CMAKE_CURRENT_LIST_DIR}/${scenario}.lua)
        set_tests_properties(battle.${scenario}-${size} PROPERTIES LABELS "battle;scenario" ENVIRONMENT "${headless}")
    endforeach()
endforeach()
