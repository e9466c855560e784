# Runs a program with "--help" and "--version" where there is no display, as a technician
# would on a freshly installed computer: each must answer on standard output, exit with 0
# and open no window.
#   cmake -DPROGRAM=<executable> -DNAME=<program name> -DVERSION=<build text>
#         -DHELP_WORDS=<words its help must name, separated by ;> -P check_program_info.cmake
foreach(_asked --version --help)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${PROGRAM} ${_asked}
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err TIMEOUT 20)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${NAME} ${_asked} ended with ${_rc}: ${_err}")
  endif()
  if(_asked STREQUAL "--version")
    if(NOT _out STREQUAL "${NAME} ${VERSION}\n")
      message(FATAL_ERROR "${NAME} --version printed '${_out}'")
    endif()
  else()
    foreach(_word "Usage: ${NAME}" --help --version ${HELP_WORDS})
      string(FIND "${_out}" "${_word}" _at)
      if(_at LESS 0)
        message(FATAL_ERROR "${NAME} --help does not name '${_word}':\n${_out}")
      endif()
    endforeach()
  endif()
endforeach()
