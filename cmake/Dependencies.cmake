find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(base REQUIRED IMPORTED_TARGET fmt libcrypto)
pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
pkg_check_modules(data REQUIRED IMPORTED_TARGET jsoncpp tinyxml2 sqlite3 zlib libcurl)
pkg_check_modules(script REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# The packages' own link lines would bring in a second Lua beside LuaJIT.
foreach(library tolua++5.1 lua5.1-cjson lua5.1-zlib lua5.1-md5)
    find_library(TARV_LIBRARY_${library} ${library} REQUIRED)
    set_property(TARGET PkgConfig::script APPEND PROPERTY INTERFACE_LINK_LIBRARIES ${TARV_LIBRARY_${library}})
endforeach()
