# The random player: eight runs of 625 inputs from their own seeds, then the same with one reply in five dropped or
# mangled. Separate runs share the work among the cores.
foreach(seed RANGE 1 8)
    foreach(faults 0 5)
        if(faults)
            set(name robustness.monkey_faults_${seed})
        else()
            set(name robustness.monkey_${seed})
        endif()
        add_test(NAME ${name} COMMAND tarv-drive ${CMAKE_CURRENT_LIST_DIR}/monkey/run.lua)
        set_tests_properties(${name} PROPERTIES LABELS "robustness;scenario"
            ENVIRONMENT "${headless};TARV_MONKEY_SEED=${seed};TARV_MONKEY_FAULTS=${faults}")
    endforeach()
endforeach()
