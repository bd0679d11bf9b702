# The battlefield at window sizes of other shapes than the design's.
foreach(size 720x1280 768x1024)
    add_test(NAME battle.field-${size} COMMAND tarv-drive --size ${size} ${CMAKE_CURRENT_LIST_DIR}/field.lua)
    set_tests_properties(battle.field-${size} PROPERTIES LABELS "battle;scenario" ENVIRONMENT "${headless}")
endforeach()
