find_program(TOLUA tolua++5.1 REQUIRED)

# Under the sanitizers, the glue's conversions of script numbers are also checked for a number that overflows the
# integer it becomes, which -fsanitize=undefined leaves out; so are those of the hand-written modules.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    set(TARV_GLUE_SANITIZE -fsanitize=float-cast-overflow)
else()
    set(TARV_GLUE_SANITIZE "")
endif()

# tarv_lua_package(TARGET PACKAGE): generates the glue of a package description (NAME.pkg gives tolua_NAME_open and
# luaopen_NAME) at build time and compiles it into the target. The package's folder is the generator's current folder,
# so that `$pfile` names its part files from there; any .pkg file in that folder regenerates it.
function(tarv_lua_package target package)
    cmake_path(ABSOLUTE_PATH package)
    cmake_path(GET package PARENT_PATH folder)
    cmake_path(GET package STEM name)
    set(glue ${PROJECT_BINARY_DIR}/glue/${name}.cpp)
    set(conventions ${PROJECT_SOURCE_DIR}/cmake/glue.lua)
    file(GLOB parts CONFIGURE_DEPENDS ${folder}/*.pkg)
    # NAME.signatures: what each registered function takes, for the misuse trial; NAME.lists: those that give a list.
    set(signatures ${PROJECT_BINARY_DIR}/glue/${name}.signatures)
    add_custom_command(OUTPUT ${glue} ${signatures} ${PROJECT_BINARY_DIR}/glue/${name}.lists
        COMMAND ${CMAKE_COMMAND} -E env TARV_GLUE_SIGNATURES=${signatures}
            ${TOLUA} -L ${conventions} -n ${name} -o ${glue}.new ${package}
        COMMAND ${CMAKE_COMMAND} -E rename ${glue}.new ${glue}
        WORKING_DIRECTORY ${folder} DEPENDS ${parts} ${conventions} VERBATIM
        COMMENT "Generating the script bindings of ${name}")
    target_sources(${target} PRIVATE ${glue})
    # NAME.parts: the package and its part files, whose api lists are counted against this glue.
    file(STRINGS ${package} includes REGEX "^\\$pfile")
    set(stems ${name})
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^\\$pfile +\"([^\"]+)\\.pkg\".*" "\\1" stem "${line}")
        list(APPEND stems ${stem})
    endforeach()
    list(JOIN stems "\n" stems)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/glue/${name}.parts CONTENT "${stems}\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${package})
    # Generated code: the warnings are the generator's, and the header is its own.
    set_source_files_properties(${glue} PROPERTIES COMPILE_OPTIONS "-w;${TARV_GLUE_SANITIZE}"
        SKIP_PRECOMPILE_HEADERS ON)
endfunction()
