# Checks the build's settings file and turns it into "settings/BuildSettings.h". No message here quotes a value.
cmake_policy(VERSION 3.25)
set(development_file ${CMAKE_CURRENT_LIST_DIR}/../settings/development.json)
set(QUORVANE_SETTINGS ${development_file} CACHE FILEPATH "The build's keys, addresses and secrets")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVANE_SETTINGS})
file(READ ${QUORVANE_SETTINGS} settings)
file(READ ${development_file} development_settings)

# quorvane_setting(variable path pattern [COMMON]): reads the value at a dotted path, which must match the pattern.
# A production build may not share it with the development settings, unless it is COMMON.
function(quorvane_setting variable path pattern)
    string(REPLACE "." ";" keys ${path})
    string(JSON value ERROR_VARIABLE missing GET "${settings}" ${keys})
    string(JSON development_value GET "${development_settings}" ${keys})
    if(missing)
        message(SEND_ERROR "The setting ${path} is missing.")
    elseif(NOT value MATCHES "^(${pattern})$")
        message(SEND_ERROR "The setting ${path} is malformed.")
    elseif(NOT QUORVANE_DEVELOPMENT AND NOT "COMMON" IN_LIST ARGN AND value STREQUAL development_value)
        message(SEND_ERROR "The setting ${path} has its development value.")
    endif()
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

string(REPEAT "[0-9a-f]" 16 hex_16)
string(REPEAT "[0-9]" 16 digits_16)
string(REPEAT "[0-9A-Za-z]" 16 letters_16)
set(word "[^ \"\\\\]+")
set(byte "[1-9][0-9]?|1[0-9][0-9]|2[0-4][0-9]|25[0-5]")
set(address "://[0-9A-Za-z.:-]+")

quorvane_setting(QUORVANE_DEVELOPMENT development "ON|OFF" COMMON)
if(QUORVANE_DEVELOPMENT)
    set(or_local "|") # No address: the local services.
endif()

quorvane_setting(cash_host hosts.cash "https?${address}${or_local}")
quorvane_setting(wechat_host hosts.wechat "https${address}${or_local}")
quorvane_setting(risk_host hosts.risk "https?${address}${or_local}")
quorvane_setting(protocol_iv protocolIv ${digits_16})
quorvane_setting(protocol_key sdk.server.Key ${letters_16})
quorvane_setting(application_id sdk.server.APP_ID "[1-9][0-9]*")
quorvane_setting(wechat_id sdk.wechat.APP_ID "${word}")
quorvane_setting(wechat_secret sdk.wechat.APP_Secret "${word}")
quorvane_setting(number_mask cipher.numberMask ${byte} COMMON)
foreach(name storeKey storeIv configKey configIv androidConfigKey androidConfigIv)
    quorvane_setting(cipher_${name} cipher.${name} ${hex_16})
endforeach()
foreach(path af.APP_ID af.Key tga.APP_ID tga.SERVER_URL topon.APP_ID topon.Key topon.RV_ID topon.Inter_ID
        topon.InterImage_ID topon.Open_ID topon.Native_ID topon.Banner_ID uerservice.email uerservice.privacy
        uerservice.service)
    quorvane_setting(unused sdk.${path} "${word}")
endforeach()
string(JSON sdk_configuration ERROR_VARIABLE unused GET "${settings}" sdk)

if(NOT CMAKE_SCRIPT_MODE_FILE)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in generated/settings/BuildSettings.h @ONLY)
    include_directories(${PROJECT_BINARY_DIR}/generated)
endif()
