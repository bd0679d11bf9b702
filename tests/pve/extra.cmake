# The first chapters at window sizes of other shapes than the design's.
foreach(size IN LISTS other_sizes)
    add_test(NAME pve.chapter-${size} COMMAND tarv-drive --size ${size} ${CMAKE_CURRENT_LIST_DIR}/chapter.lua)
    set_tests_properties(pve.chapter-${size} PROPERTIES LABELS "pve;scenario" ENVIRONMENT "${headless}" COST 100)
endforeach()
# Among the longest: started first, so that a run on few cores does not end waiting for them (see the trials').
set_tests_properties(pve.chapter PROPERTIES COST 100)
