# The settings of every target, and the recipe of the three shared libraries.

include(GenerateExportHeader)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Windows looks for a program's libraries beside it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Unit conversions must agree to the last bit everywhere, so nothing is fused. Diagnostics name
# their source file from the root of the project.
add_compile_options(-Wall -Wextra -ffp-contract=off -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

# Reading these would be most of the build. Lint goes without, so they hide no missing include.
set(standardHeaders <algorithm> <atomic> <cmath> <functional> <memory> <optional> <string>
    <unordered_map> <unordered_set> <vector>)

# A library of every source under SOURCES, known to other projects as Pelmarix::<NAME>. Its headers
# are those under HEADERS, outside any folder called private, and a generated Export.h.
function(pelmarix_add_library target)
    cmake_parse_arguments(arg "" "NAME;SOURCES;HEADERS" "" ${ARGN})
    cmake_path(GET arg_HEADERS FILENAME prefix)
    cmake_path(GET arg_HEADERS PARENT_PATH includeRoot)
    set(generated ${PROJECT_BINARY_DIR}/generated)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${arg_HEADERS}/*.h)
    list(FILTER headers EXCLUDE REGEX "/${prefix}/(.*/)?private/")

    add_library(${target} SHARED ${sources})
    add_library(Pelmarix::${arg_NAME} ALIAS ${target})
    generate_export_header(${target} BASE_NAME ${prefix} EXPORT_FILE_NAME ${generated}/${prefix}/Export.h)
    target_sources(${target} PUBLIC
        FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR}/${includeRoot} FILES ${headers}
        FILE_SET generated TYPE HEADERS BASE_DIRS ${generated} FILES ${generated}/${prefix}/Export.h)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_definitions(${target} PRIVATE ZEF_FRAMEWORK="${arg_NAME}")
    target_precompile_headers(${target} PRIVATE ${standardHeaders})

    # The libraries sit side by side in the build too. The path that CMake would give them there ends
    # in an empty entry, which has every start search the working directory.
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${arg_NAME} INSTALL_RPATH $ORIGIN BUILD_WITH_INSTALL_RPATH ON)

    if(WIN32)
        set_target_properties(${target} PROPERTIES PREFIX "")
        # MinGW imports without being told to, and once told it looks in the DLL even for a class's
        # constexpr members, which are not there. So callers get an empty export macro.
        string(TOUPPER ${prefix} macroPrefix)
        target_compile_definitions(${target} INTERFACE $<$<BOOL:${MINGW}>:${macroPrefix}_STATIC_DEFINE>)
    else()
        # Calls inside a library go straight to their target.
        target_compile_options(${target} PRIVATE -fno-semantic-interposition)
        target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
    endif()
endfunction()
