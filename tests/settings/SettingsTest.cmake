# A production build refuses a missing, malformed or development value, and accepts a file of its own values.
cmake_policy(VERSION 3.25)
set(root ${CMAKE_CURRENT_LIST_DIR}/../..)
file(READ ${root}/settings/development.json sound)
foreach(change "true|false" "dev-|live-" ".example|.test" "0011|9988" "0123|3210" "\"1234|\"4321" ": 62|: 63"
        "\"\"|\"https://api.quorvane.test\"")
    string(REPLACE "|" ";" change "${change}")
    string(REPLACE ${change} sound "${sound}")
endforeach()

function(expect settings complaint)
    file(WRITE tried-settings.json "${settings}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DQUORVANE_SETTINGS=tried-settings.json -P ${root}/cmake/Settings.cmake
        RESULT_VARIABLE refused ERROR_VARIABLE said)
    if((complaint AND NOT (refused AND said MATCHES "${complaint}")) OR (refused AND NOT complaint))
        message(SEND_ERROR "Expected '${complaint}', got: ${said}")
    endif()
endfunction()

expect("${sound}" "")

string(FIND "${sound}" "\"sdk\"" cut)
string(SUBSTRING "${sound}" 0 ${cut} settings)
expect("${settings}" "settings file is not a JSON object")
expect("[1, 2]" "settings file is not a JSON object")

string(JSON settings REMOVE "${sound}" cipher storeKey)
expect("${settings}" "cipher.storeKey is missing")

string(JSON settings SET "${sound}" cipher configKey "\"abc\"")
expect("${settings}" "cipher.configKey is malformed")

string(JSON settings SET "${sound}" hosts wechat "\"http://api.quorvane.test\"")
expect("${settings}" "hosts.wechat is malformed")

string(JSON settings SET "${sound}" sdk server Key "\"0123456789abcdef\"")
expect("${settings}" "sdk.server.Key has its development value")

file(READ ${root}/settings/production.example.json settings)
expect("${settings}" "hosts.cash is malformed")
