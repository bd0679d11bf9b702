# The screens whose lists and popups are checked against the bars and their panels, at window sizes of other shapes
# than the design's.
foreach(size 720x1280 768x1024)
    foreach(name alchemy_bag bag gundam_promote stars_bag)
        add_test(NAME gear.${name}-${size} COMMAND tarv-drive --size ${size} ${CMAKE_CURRENT_LIST_DIR}/${name}.lua)
        set_tests_properties(gear.${name}-${size} PROPERTIES LABELS "gear;scenario" ENVIRONMENT "${headless}")
    endforeach()
endforeach()
