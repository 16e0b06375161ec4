# Helpers that declare the suite's libraries and programs.

set(VIREO_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <limits> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)

# vireo_sources(TARGET FOLDER...): every source file below the folders belongs to the target.
function(vireo_sources target)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.c)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
endfunction()

# vireo_precompile(TARGET [HEADER...]): precompiles the common standard headers and the given ones.
function(vireo_precompile target)
    foreach(header ${VIREO_STANDARD_HEADERS} ${ARGN})
        string(REPLACE ">" "$<ANGLE-R>" header ${header})
        target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
    endforeach()
endfunction()

# vireo_library(NAME SHARED|STATIC|OBJECT FOLDERS ... [PUBLIC ...] [PRIVATE ...] [PRECOMPILE ...])
function(vireo_library name kind)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
    add_library(${name} ${kind})
    vireo_sources(${name} ${arg_FOLDERS})
    vireo_precompile(${name} ${arg_PRECOMPILE})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(kind STREQUAL SHARED)
        # A library's calls of its own functions are bound when it is linked, not by the loader at every start.
        target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
    endif()
endfunction()

# vireo_embed(TARGET FILE): the target's sources can include FILE.inc, which is the file's text as a string literal.
function(vireo_embed target file)
    file(READ ${file} text)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${file}.inc CONTENT "R\"text(@text@)text\"\n" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR})
endfunction()
