# Includes point down: desktop > app > the game's folders > events > core > engine. The services share only the cipher and
# the SQLite wrapper with the game. The cipher, the SQLite wrapper, the packer and the keys stand on their own, since the
# content build links them without the rest. The build's settings are below everything.
cmake_policy(VERSION 3.25)
set(source ${CMAKE_CURRENT_LIST_DIR}/../../src)

set(game "data|ui|gameplay|progression|cash|platform|console")
# Each folder, most specific first, with the folders that it may include.
set(layers
    "engine/cipher" "engine/cipher"
    "engine/sqlite" "engine/sqlite"
    "engine" "engine"
    "core" "engine|core"
    "events" "engine|core|events"
    "data/pack" "engine|data/pack"
    "data/cipher" "engine|data/cipher"
    "${game}" "engine|core|events|${game}"
    "app" "engine|core|events|${game}|app"
    "desktop" "engine|core|events|${game}|app|services|desktop"
    "services" "engine/cipher|engine/sqlite|services")

file(GLOB_RECURSE files RELATIVE ${source} ${source}/*.h ${source}/*.cpp)
foreach(file IN LISTS files)
    set(allowed "")
    set(rest ${layers})
    while(rest AND NOT allowed)
        list(POP_FRONT rest folders below)
        if(file MATCHES "^(${folders})/")
            set(allowed ${below})
        endif()
    endwhile()
    if(NOT allowed)
        message(SEND_ERROR "${file} is in no layer.")
        continue()
    endif()
    file(STRINGS ${source}/${file} includes REGEX "^#include \"")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" included "${include}")
        if(NOT included MATCHES "^(${allowed}|settings)/")
            message(SEND_ERROR "${file} includes ${included}, which is above it.")
        endif()
    endforeach()
endforeach()
