# Secrets have no committed value: one that is not given is drawn at the first configure.
foreach(secret TARV_TABLE_KEY TARV_LAYOUT_KEY TARV_SCRIPT_KEY TARV_SHARE_SALT)
    if(NOT ${secret})
        set(length 16)
        if(secret MATCHES "_SALT$")
            set(length 64)
        endif()
        string(RANDOM LENGTH ${length} value)
        set(${secret} ${value} CACHE STRING "Shared with the content packer and the servers" FORCE)
    endif()
    if(secret MATCHES "_KEY$")
        string(LENGTH "${${secret}}" length)
        if(NOT length EQUAL 16)
            message(FATAL_ERROR "${secret} must have 16 characters, not ${length}")
        endif()
    endif()
endforeach()

set(TARV_TEST_SERVER_URL "" CACHE STRING "The game server to use when a file named test is among the content")
option(TARV_DEBUG_PANEL "Build the in-game debug panel" OFF)

# One generated file holds the values, so that the compiler cache serves every other.
set(TARV_SETTINGS_SOURCE ${PROJECT_BINARY_DIR}/generated/BuildSettings.cpp)
configure_file(cmake/BuildSettings.cpp.in ${TARV_SETTINGS_SOURCE} @ONLY)
