set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(TARV_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

# No contraction: formulas must round as the server's do.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -fPIC -fno-semantic-interposition -pipe)
# GCC 12 reports overlaps and overflows that cannot happen inside std::string and std::vector.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-maybe-uninitialized)
add_link_options(-fuse-ld=mold)

# Relative paths everywhere, so that one compiler cache serves every checkout.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -fpch-preprocess)
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# tarv_sources(VARIABLE FOLDER...): every source file below the folders.
function(tarv_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

set(TARV_STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <functional>
    <map> <memory> <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <vector>
    <fmt/core.h>)

# tarv_target(TARGET [HEADER...]): include roots, the base libraries and a precompiled header.
function(tarv_target target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)
    target_link_libraries(${target} PUBLIC PkgConfig::base Threads::Threads)
    target_precompile_headers(${target} PRIVATE ${TARV_STANDARD_HEADERS} ${ARGN})
endfunction()
