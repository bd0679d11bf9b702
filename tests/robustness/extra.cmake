# Under the sanitizers a game runs several times slower, so there the trials play fewer repeats of the same cases: the
# random player makes fewer inputs, the children trial counts the game objects after fewer rounds and closes each child
# by one route, the back key and a navigation taking turns, and more services share a hostile tour. Every screen,
# child, service, kind of reply and damaged file is still played.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    set(monkey_inputs 250)
    set(children_rounds 5)
    set(children_turns 1)
    set(hostile_group 96)
else()
    set(monkey_inputs 625)
    set(children_rounds 20)
    set(children_turns "")
    set(hostile_group 24)
endif()

# The random player: eight runs of 625 inputs (250 under the sanitizers) from their own seeds, then the same with one reply in five dropped or
# mangled. Separate runs share the work among the cores.
foreach(seed RANGE 1 8)
    foreach(faults 0 5)
        if(faults)
            set(name robustness.monkey_faults_${seed})
        else()
            set(name robustness.monkey_${seed})
        endif()
        add_test(NAME ${name} COMMAND tarv-drive ${CMAKE_CURRENT_LIST_DIR}/monkey/run.lua)
        set_tests_properties(${name} PROPERTIES LABELS "robustness;scenario" COST 20
            ENVIRONMENT "${headless};TARV_MONKEY_SEED=${seed};TARV_MONKEY_FAULTS=${faults};TARV_MONKEY_INPUTS=${monkey_inputs}")
    endforeach()
endforeach()
# A run shorter than the stretch between two checks is checked at its end, and one of no input fails.
add_test(NAME robustness.monkey_short COMMAND tarv-drive ${CMAKE_CURRENT_LIST_DIR}/monkey/run.lua)
set_tests_properties(robustness.monkey_short PROPERTIES LABELS "robustness;scenario" ENVIRONMENT
    "${headless};TARV_MONKEY_INPUTS=5" PASS_REGULAR_EXPRESSION "home after 5 inputs" FAIL_REGULAR_EXPRESSION "FAILED")
add_test(NAME robustness.monkey_none COMMAND tarv-drive ${CMAKE_CURRENT_LIST_DIR}/monkey/run.lua)
set_tests_properties(robustness.monkey_none PROPERTIES LABELS "robustness;scenario" ENVIRONMENT
    "${headless};TARV_MONKEY_INPUTS=0" PASS_REGULAR_EXPRESSION "FAILED: no input to play")

# Hostile replies to every service, each kind for a group of services followed by a tour of every screen; the shards
# share the cases out.
set(hostile_shards 16)
math(EXPR last_shard "${hostile_shards} - 1")
foreach(shard RANGE ${last_shard})
    add_test(NAME robustness.hostile_${shard} COMMAND tarv-drive ${CMAKE_CURRENT_LIST_DIR}/hostile/run.lua)
    set_tests_properties(robustness.hostile_${shard} PROPERTIES LABELS "robustness;scenario" COST 120
        ENVIRONMENT "${headless};TARV_HOSTILE_SHARD=${shard};TARV_HOSTILE_SHARDS=${hostile_shards};TARV_HOSTILE_GROUP=${hostile_group}")
endforeach()
# How the trial judges its cases: who is named with a fault, and a shard left without a case.
add_test(NAME robustness.hostile_judge COMMAND tarv-drive ${CMAKE_CURRENT_LIST_DIR}/hostile/judge.lua)
set_tests_properties(robustness.hostile_judge PROPERTIES LABELS "robustness;scenario" ENVIRONMENT "${headless}")

# The damaged-content trial's shards, after a survey of the files that each tour opens on whole content. The survey is
# kept beside the build, and taken from another build made from the same sources with the same content (it does not
# depend on the sanitizers): each build records its sources when it is built.
add_custom_target(damage-sources COMMAND ${CMAKE_COMMAND} -DSOURCES=${PROJECT_SOURCE_DIR}
    -DOUTPUT=${CMAKE_BINARY_DIR}/damage-sources.txt -P ${CMAKE_CURRENT_LIST_DIR}/sources.cmake
    BYPRODUCTS ${CMAKE_BINARY_DIR}/damage-sources.txt VERBATIM)
add_dependencies(test-robustness damage-sources)
# With no times of earlier runs, as on a fresh clone, ctest starts tests in the
# order of their numbers and these would come last; a higher cost starts them, and the other long trials, first.
# Its shards are found in the test program when the tests run, so their cost is set by a file that ctest reads then.
set(damaged_shards 24)
# A damaged game tells its files apart by the names that it logs, so it damages many at once: those that a damage
# hides are played again.
set(damaged_at_once 128)
target_compile_definitions(test-robustness PRIVATE TARV_DAMAGED_SHARDS=${damaged_shards}
    TARV_DAMAGED_AT_ONCE=${damaged_at_once})
math(EXPR last_shard "${damaged_shards} - 1")
set(costs "")
foreach(shard RANGE ${last_shard})
    string(APPEND costs "set_tests_properties(\"robustness.Shards/DamagedContent.IsLoggedByNameAndNeverCrashes/${shard}\" PROPERTIES COST 150 FIXTURES_REQUIRED damage-survey)\n")
endforeach()
# The survey comes first, so that no shard waits for it.
string(APPEND costs "set_tests_properties(robustness.DamagedContentSurvey.IsMadeOnWholeContent PROPERTIES COST 200 FIXTURES_SETUP damage-survey)\n")
# The misuse trial's kinds of handler, a minute each. Under the sanitizers they look for leaks but those that
# misuse/leaks.supp names, which says why.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    set(misuse_environment "ENVIRONMENT \"${headless};ASAN_OPTIONS=intercept_tls_get_addr=0:detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/misuse/leaks.supp:print_suppressions=0\"")
else()
    set(misuse_environment "")
endif()
foreach(kind RANGE 8)
    string(APPEND costs "set_tests_properties(\"robustness.Kinds/MisuseTrial.EveryBoundFunctionMeetsWildArgumentsWithAtMostALuaError/${kind}\" PROPERTIES COST 100 ${misuse_environment})\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/robustness-costs.cmake CONTENT "${costs}")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/robustness-costs.cmake)

# A shard that TARV_DAMAGED_FILE leaves without a file to damage fails: so does a text that names no file, and one file
# gives cases (its three damages) to the first three shards only.
set(damaged_shard Shards/DamagedContent.IsLoggedByNameAndNeverCrashes)
add_test(NAME robustness.damaged_none COMMAND test-robustness --gtest_filter=${damaged_shard}/0)
set_tests_properties(robustness.damaged_none PROPERTIES LABELS robustness ENVIRONMENT
    "${headless};TARV_DAMAGED_FILE=no/such/file" PASS_REGULAR_EXPRESSION "no/such/file names no file of the content")
add_test(NAME robustness.damaged_past_one_file COMMAND test-robustness --gtest_filter=${damaged_shard}/3)
set_tests_properties(robustness.damaged_past_one_file PROPERTIES LABELS robustness FIXTURES_REQUIRED damage-survey ENVIRONMENT
    "${headless};TARV_DAMAGED_FILE=ui/common/bg_login.jpg" PASS_REGULAR_EXPRESSION "no case in shard 3 of")

# Every child that the tours open, closed by the back key and by a navigation (in turns under the sanitizers), each
# tour played whole in as many games as that takes, and every screen opened twenty rounds over (five under the
# sanitizers); the shards share the passes of the tours and the navigation types out.
set(children_shards 16)
math(EXPR last_shard "${children_shards} - 1")
foreach(shard RANGE ${last_shard})
    add_test(NAME robustness.children_${shard} COMMAND tarv-drive ${CMAKE_CURRENT_LIST_DIR}/children/run.lua)
    set_tests_properties(robustness.children_${shard} PROPERTIES LABELS "robustness;scenario" COST 120
        ENVIRONMENT "${headless};TARV_CHILDREN_SHARD=${shard};TARV_CHILDREN_SHARDS=${children_shards};TARV_CHILDREN_ROUNDS=${children_rounds};TARV_CHILDREN_TURNS=${children_turns};TARV_CHILDREN_TOURS=${CMAKE_BINARY_DIR}/damage-tours.txt")
endforeach()

# The trial's own failures: a tour that stops early, and a shard with no tour.
add_test(NAME robustness.children_trial COMMAND tarv-drive ${CMAKE_CURRENT_LIST_DIR}/children/trial.lua)
set_tests_properties(robustness.children_trial PROPERTIES LABELS "robustness;scenario"
    ENVIRONMENT "${headless}")

# The misuse trial reads the binding list (the api lists, and the signatures that the glue's generator writes) and
# its calls from the scripts' tests; each of its kinds of handler is a test of its own. The folders go to its file
# alone, so that the compiler cache serves the others to a checkout in another folder.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/MisuseTrialTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    TARV_API_LISTS="${CMAKE_CURRENT_LIST_DIR}/../scripts/api" TARV_GLUE="${PROJECT_BINARY_DIR}/glue"
    TARV_MISUSE_TRIAL="${CMAKE_CURRENT_LIST_DIR}/misuse/trial.lua")

# The trial of the lists that objects give reads the glue's lists of the functions that give one.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/GivenListsTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    TARV_GLUE="${PROJECT_BINARY_DIR}/glue" TARV_LISTS_TRIAL="${CMAKE_CURRENT_LIST_DIR}/misuse/lists.lua")

# Every button on every screen by navigation does something when tapped; four shards share the screens out.
foreach(shard RANGE 3)
    add_test(NAME robustness.idle_${shard} COMMAND tarv-drive ${CMAKE_CURRENT_LIST_DIR}/idle/run.lua)
    set_tests_properties(robustness.idle_${shard} PROPERTIES LABELS "robustness;scenario" COST 60
        ENVIRONMENT "${headless};TARV_IDLE_SHARD=${shard};TARV_IDLE_SHARDS=4")
endforeach()
