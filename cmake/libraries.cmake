find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# The display ends the process at once when its connection to the X server is lost.
pkg_check_modules(x11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(openssl REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)

find_package(benchmark REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)
find_package(tomlplusplus REQUIRED)
find_library(LITEHTML_LIBRARY litehtml REQUIRED)

# A craft is thousands of small objects, made and freed together at each switch between editing and play. The system
# allocator scatters them over its free lists and walks those as it frees; this one keeps each size together. Linked
# into a program, it takes over malloc and new. The sanitizers bring their own, so there it stands for nothing.
add_library(brix-allocator INTERFACE)
if(NOT BRIX_SANITIZE)
    find_package(mimalloc REQUIRED)
    target_link_libraries(brix-allocator INTERFACE mimalloc)
    target_compile_definitions(brix-allocator INTERFACE BRIX_MIMALLOC)
endif()
