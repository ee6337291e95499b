if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    # g++ 12 destroys a temporary lambda or aggregate inside co_await twice.
    message(FATAL_ERROR "Brix needs clang 19 or newer: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# libstdc++ 12's own stable_sort trips this warning.
add_compile_options(-Wno-deprecated-declarations)
# Stored numbers depend on plain single-precision products.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=mold)

option(BRIX_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(BRIX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/cached_compile.sh)
endif()
