# Scenarios that need another platform configuration, or more than one run.
function(login_scenario name)
    add_test(NAME login.${name} COMMAND ${ARGN} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/login)
    set_tests_properties(login.${name} PROPERTIES LABELS "login;scenario" ENVIRONMENT "${headless}")
endfunction()

login_scenario(choose_server tarv-drive --platform user=LocalAccount account/choose_server.lua)
login_scenario(guest tarv-drive --platform user=LocalAccount account/guest.lua)
login_scenario(broken_plugin tarv-drive --platform user=Missing account/broken_plugin.lua)
login_scenario(restart ${CMAKE_CURRENT_SOURCE_DIR}/login/restart/run.sh $<TARGET_FILE:tarv-drive>)
login_scenario(resume ${CMAKE_CURRENT_SOURCE_DIR}/login/resume/run.sh $<TARGET_FILE:tarv-drive>)
