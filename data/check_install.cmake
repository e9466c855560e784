# Installs the build into a fresh folder and checks the program folder it makes; then
# installs again over a settings file that Rostrix and Drillo have written to, and checks
# that their keys survive while the installation's keys are renewed.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})

function(install_into prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install failed")
  endif()
endfunction()

function(expect_found text part message)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${message}")
  endif()
endfunction()

function(expect_missing text part message)
  string(FIND "${text}" "${part}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${message}")
  endif()
endfunction()

install_into(${PREFIX})
foreach(f Drillo Listwright COMMON/Rostrix TANDORIX.INI DrilloIndex.htm LW.htm RUREDAV.TTF
          DRILLOW/BEEP.wav WORDS/words001.dat)
  if(NOT EXISTS ${PREFIX}/${f} OR IS_DIRECTORY ${PREFIX}/${f})
    message(FATAL_ERROR "missing ${f}")
  endif()
endforeach()
foreach(d DRILLOW/TEMP EDITOR)
  if(NOT IS_DIRECTORY ${PREFIX}/${d})
    message(FATAL_ERROR "missing folder ${d}")
  endif()
endforeach()

file(READ ${PREFIX}/TANDORIX.INI ini)
foreach(line "[Quorvane Software]" "BUILD000B=" "BUILDLW=" "BUILDCOM=" "COPYRIGHT000B=" "SITE=" "COMPUTER=0"
             "SettingsPasswords=BIRCH,TRACE,GRASP")
  expect_found("${ini}" "${line}" "TANDORIX.INI lacks ${line}")
endforeach()

file(READ ${PREFIX}/DrilloIndex.htm page)
expect_found("${page}" "XXXXX" "DrilloIndex.htm lacks the build placeholder")

file(READ ${PREFIX}/DRILLOW/BEEP.wav wav LIMIT 16 HEX)
if(NOT wav MATCHES "^52494646........57415645666d7420$")
  message(FATAL_ERROR "BEEP.wav is no WAV file")
endif()

file(SIZE ${PREFIX}/WORDS/words001.dat size)
math(EXPR rest "${size} % 1024")
if(NOT rest EQUAL 0 OR size LESS 2048)
  message(FATAL_ERROR "words001.dat is not whole records")
endif()
file(READ ${PREFIX}/WORDS/words001.dat words HEX)
# "÷" of the division facts is one byte; look for " ÷ " (20 f7 20) at a byte boundary.
expect_found("${words}" "20f720" "words001.dat holds no division sign")

file(WRITE ${PREFIX}/TANDORIX.INI
  "[Quorvane Software]\nStoreType=LOCAL\nStorePath=/srv/students/\nKWVERFLAG=Y\nSITE=Oak School\nCOMPUTER=4\nBUILD000B=0.9\n")
install_into(${PREFIX})
file(READ ${PREFIX}/TANDORIX.INI ini)
foreach(line "StoreType=LOCAL" "StorePath=/srv/students/" "SITE=Oak School" "COMPUTER=4" "BUILDLW=")
  expect_found("${ini}" "${line}" "reinstall lost ${line}")
endforeach()
foreach(line "KWVERFLAG" "BUILD000B=0.9")
  expect_missing("${ini}" "${line}" "reinstall kept ${line}")
endforeach()
file(REMOVE_RECURSE ${PREFIX})
