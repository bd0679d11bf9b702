# The screens whose lists and popups are checked against the bars and their panels, at window sizes of other shapes
# than the design's.
foreach(size IN LISTS other_sizes)
    foreach(name alchemy_bag bag gundam_promote stars_bag)
        add_test(NAME gear.${name}-${size} COMMAND tarv-drive --size ${size} ${CMAKE_CURRENT_LIST_DIR}/${name}.lua)
        set_tests_properties(gear.${name}-${size} PROPERTIES LABELS "gear;scenario" ENVIRONMENT "${headless}")
    endforeach()
endforeach()

# The scenarios that open every view of the gear screens, for the damaged-content trial.
damage_tours(advance alchemy_bag alchemy_furnace alchemy_herbs bag bag_box decompose enhance gundam gundam_decompose
    gundam_enhance gundam_promote refine smriti stars_bag stars_divination stars_stones treasure_refine)
