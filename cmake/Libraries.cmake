# Every outside library, all from the system's packages (see packages.txt).
find_package(PkgConfig REQUIRED)
pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet-float64 openal freetype2 sqlite3 libcurl imgui stb libpng)
pkg_check_modules(core_libraries REQUIRED IMPORTED_TARGET pugixml libmd)
pkg_check_modules(test_libraries REQUIRED IMPORTED_TARGET cpp-httplib openssl sqlite3)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
