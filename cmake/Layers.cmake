# quorvane_layer(name FOLDERS ... [EXCEPT ...] [BELOW ...] [USES ...])
# A static library of every source under FOLDERS but the programs' Main.cpp. BELOW names what its headers expose,
# USES what only its sources see.
function(quorvane_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;EXCEPT;BELOW;USES")
    list(TRANSFORM layer_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer_FOLDERS})
    foreach(excluded IN LISTS layer_EXCEPT ITEMS "/Main\\.cpp$")
        list(FILTER sources EXCLUDE REGEX "${excluded}")
    endforeach()

    set(visibility PUBLIC)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PRIVATE ${layer_USES})
        target_precompile_headers(${name} PRIVATE ${QUORVANE_PRECOMPILED})
    else()
        add_library(${name} INTERFACE)
        set(visibility INTERFACE)
    endif()
    target_include_directories(${name} ${visibility} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${visibility} ${layer_BELOW} fmt::fmt Threads::Threads)
endfunction()

add_custom_target(programs)

# quorvane_program(name folder library...): the Main.cpp of a folder, linked with the libraries. It comes with the content.
function(quorvane_program name folder)
    add_executable(${name} ${folder}/Main.cpp)
    add_dependencies(programs ${name})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} content)
endfunction()

set(QUORVANE_PRECOMPILED <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <string>
    <unordered_map> <vector> <fmt/format.h>)
