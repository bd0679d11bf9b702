# The hero screens whose buttons and popups are checked against their edges and panels, at window sizes of other shapes
# than the design's.
foreach(size IN LISTS other_sizes)
    foreach(name list title)
        add_test(NAME heroes.${name}-${size} COMMAND tarv-drive --size ${size} ${CMAKE_CURRENT_LIST_DIR}/${name}.lua)
        set_tests_properties(heroes.${name}-${size} PROPERTIES LABELS "heroes;scenario" ENVIRONMENT "${headless}")
    endforeach()
endforeach()

# The scenarios that open every view of the hero screens, for the damaged-content trial.
damage_tours(destiny destiny_any dress lineup list promote recruit skill title train transfer)
