# How a folder becomes a target. Sources are found by pattern, so a new file needs no edit here.

# Makes a target that only owns a precompiled header, which other targets reuse.
function(add_shared_header name)
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

# Makes <name>_lib from src/<name>, which may include the folders listed after it.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM ARGN APPEND _lib OUTPUT_VARIABLE layers)
    add_library(${name}_lib STATIC ${sources})
    target_include_directories(${name}_lib PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name}_lib PUBLIC fmt::fmt ${layers})
    target_precompile_headers(${name}_lib REUSE_FROM standard_header)
endfunction()

set(STANDARD_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <limits> <map> <memory> <optional>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/core.h>)
