# Stages an installation the way ./run.sh does (install, then the demo student), lets the
# teacher's records program and the student change it, and stages again over it: the
# storage location, the passwords and the student's records must stay as they were, while
# the installation's own keys are renewed.
#   cmake -DBUILD_DIR=<build> -DSTAGE_TOOL=<stage_demo_student> -DPREFIX=<folder> -P check_restage.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})

function(stage)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install failed")
  endif()
  execute_process(COMMAND ${STAGE_TOOL} ${PREFIX} DEMO "Demo Student" RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "staging the demo student failed")
  endif()
endfunction()

function(expect_line file line)
  file(STRINGS ${file} lines)
  if(NOT "${line}" IN_LIST lines)
    list(JOIN lines "\n" shown)
    message(FATAL_ERROR "${file} lacks the line ${line}:\n${shown}")
  endif()
endfunction()

set(ini ${PREFIX}/TANDORIX.INI)
set(demo ${PREFIX}/COMMON/DEMO)

stage()
expect_line(${ini} "StoreType=LOCAL")
expect_line(${ini} "StorePath=${PREFIX}/COMMON/")
foreach(f REPORT REPORT.000)
  if(NOT EXISTS ${demo}/${f})
    message(FATAL_ERROR "the demo student has no ${f}")
  endif()
endforeach()

# The teacher moves the records to a network folder and changes the passwords; the
# student's report grows.
file(READ ${ini} text)
string(REGEX REPLACE "StoreType=[^\n]*" "StoreType=NETWORK" text "${text}")
string(REGEX REPLACE "StorePath=[^\n]*" "StorePath=/srv/students/" text "${text}")
string(REGEX REPLACE "SettingsPasswords=[^\n]*" "SettingsPasswords=OAK,ELM" text "${text}")
string(REGEX REPLACE "BUILD000B=[^\n]*" "BUILD000B=0.9" text "${text}")
file(WRITE ${ini} "${text}OptionLockingPassword=WILLOW\n")
file(APPEND ${demo}/REPORT.000 "one more record")
file(SHA256 ${demo}/REPORT.000 report_before)
file(SHA256 ${demo}/REPORT identification_before)

stage()
foreach(line "StoreType=NETWORK" "StorePath=/srv/students/" "SettingsPasswords=OAK,ELM"
             "OptionLockingPassword=WILLOW")
  expect_line(${ini} "${line}")
endforeach()
file(STRINGS ${ini} build REGEX "^BUILD000B=")
if(build STREQUAL "BUILD000B=0.9")
  message(FATAL_ERROR "staging again kept the old build text")
endif()
file(SHA256 ${demo}/REPORT.000 report_after)
file(SHA256 ${demo}/REPORT identification_after)
if(NOT report_before STREQUAL report_after OR NOT identification_before STREQUAL identification_after)
  message(FATAL_ERROR "staging again changed the demo student's records")
endif()
file(REMOVE_RECURSE ${PREFIX})
