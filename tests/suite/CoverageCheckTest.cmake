# The check that every test runs names each test that no ctest entry runs: one that no filter takes, one of a shard that
# no entry runs, one whose only entry is disabled and one that is disabled itself. It names an entry whose filter takes
# no test, and it fails on an empty list of programs. It passes a program whose every test runs, in shards or apart.
cmake_policy(VERSION 3.25)
set(check ${CMAKE_CURRENT_LIST_DIR}/EveryTestRunsTest.cmake)
set(folder ${CMAKE_CURRENT_BINARY_DIR}/coverage-check)
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})

# A test program that lists the tests of its file, one Suite.Name a line, as a test program lists them: all of them, all
# but one ("-Suite.Name") or one.
set(program ${folder}/probe_tests)
file(WRITE ${program} [=[#!/bin/sh
filter=${2#--gtest_filter=}
case $filter in
    \*) cat "$0.tests" ;;
    -*) grep -vxF -e "${filter#-}" "$0.tests" ;;
    *) grep -xF -e "$filter" "$0.tests" ;;
esac | awk -F. '{ print $1 "."; print "  " $2 }'
]=])
# The entries that ctest would list, from the file that a case writes.
set(ctest ${folder}/ctest)
file(WRITE ${ctest} "#!/bin/sh\ncat \"$0.json\"\n")
file(CHMOD ${program} ${ctest} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE ${folder}/programs.txt "${program}\n")

# An entry of ctest's listing, named probe.`out`, that runs the program with `arguments`, in `environment`, with more
# `properties`. Like every entry, it has its folder.
function(entry out arguments environment properties)
    set(command "\"${program}\", \"--gtest_brief=1\"")
    foreach(argument IN LISTS arguments)
        string(APPEND command ", \"${argument}\"")
    endforeach()
    set(variables "")
    foreach(variable IN LISTS environment)
        list(APPEND variables "\"${variable}\"")
    endforeach()
    list(JOIN variables ", " variables)
    if(variables)
        list(APPEND properties "{\"name\": \"ENVIRONMENT\", \"value\": [${variables}]}")
    endif()
    list(APPEND properties "{\"name\": \"WORKING_DIRECTORY\", \"value\": \"${folder}\"}")
    list(JOIN properties ", " properties)
    set(${out} "{\"name\": \"probe.${out}\", \"command\": [${command}], \"properties\": [${properties}]}" PARENT_SCOPE)
endfunction()

entry(first "--gtest_filter=-Probe.Draws" "GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=0" "")
entry(second "--gtest_filter=-Probe.Draws" "GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=1" "")
entry(drawing "--gtest_filter=Probe.Draws" "" "")
entry(disabledDrawing "--gtest_filter=Probe.Draws" "" "{\"name\": \"DISABLED\", \"value\": true}")
entry(everything "" "" "")
entry(withoutDrawing "--gtest_filter=-Probe.Draws" "" "")
# A suite whose name has changed, so that its filter takes nothing.
entry(renamedDrawing "--gtest_filter=Probe.Drew" "" "")
# An entry of another program, which the check passes by.
set(other "{\"name\": \"settings\", \"command\": [\"${CMAKE_COMMAND}\", \"-P\", \"SettingsTest.cmake\"]}")

# The check of the programs listed in `programs.txt`, the one having these tests, one a line, and these entries fails
# naming `complaint`, or passes when that is empty.
function(expect tests entries complaint)
    file(WRITE ${program}.tests "${tests}")
    list(JOIN entries ", " entries)
    file(WRITE ${ctest}.json "{\"kind\": \"ctestInfo\", \"tests\": [${other}, ${entries}]}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAMS=${folder}/programs.txt -DBUILD=${folder} -DCTEST=${ctest}
        -P ${check} RESULT_VARIABLE failed ERROR_VARIABLE said)
    # The messages are wrapped.
    string(REGEX REPLACE "[ \n]+" " " said "${said}")
    if((complaint AND NOT (failed AND said MATCHES "${complaint}")) OR (failed AND NOT complaint))
        message(SEND_ERROR "Expected '${complaint}', got: ${said}")
    endif()
endfunction()

set(tests "Probe.Runs\nProbe.Draws\n")
expect("${tests}" "${first};${second};${drawing}" "")
expect("${tests}" "${everything}" "")
expect("${tests}" "${withoutDrawing}" "probe_tests: no ctest entry runs Probe\\.Draws\\.")
expect("${tests}" "${first};${drawing}" "no entry runs shard 1 of 2 of -Probe\\.Draws\\..*no ctest entry runs Probe\\.Runs\\.")
expect("${tests}" "${first};${second};${disabledDrawing}" "probe_tests: no ctest entry runs Probe\\.Draws\\.")
# A test that GoogleTest passes over, by the word that its name starts with.
set(skipped_word "DISABLED")
expect("${tests}Probe.${skipped_word}_Waits\n" "${everything}" "Probe\\.${skipped_word}_Waits is disabled")
expect("${tests}" "${first};${second};${drawing};${renamedDrawing}"
    "probe_tests: the entry probe\\.renamedDrawing runs nothing, since its filter Probe\\.Drew takes no test\\.")
# A list of no programs checks nothing.
file(WRITE ${folder}/programs.txt "")
expect("${tests}" "${everything}" "programs\\.txt lists no test program")
