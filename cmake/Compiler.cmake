# Language level, warnings, sanitizers and the tools that keep rebuilds short.
option(ROADBLADE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(ROADBLADE_COVERAGE "Record which lines each test runs (gcov), for the fault sweep" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# No contraction and no fast-math: one seed must give one ride on every machine.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside the standard library when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -fpch-preprocess)
endif()

if(ROADBLADE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ROADBLADE_COVERAGE)
    # Absolute paths in the notes, so that gcov finds the sources from wherever a test leaves its counts.
    add_compile_options(--coverage -fprofile-abs-path)
    add_link_options(--coverage)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are made relative, so that several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Some libraries ask for it, and a precompiled header serves only targets that agree on it.
add_compile_options(-pthread)
