# Turns CPack's staging tree of the folder installation into the system installation, just
# before the package is made:
#   <prefix>/TANDORIX.INI, <prefix>/WORDS    links into the data folder (made by postinst)
#   <prefix>/share/WORDS/words001.dat        group 1, copied into the data folder by postinst
#   <prefix>/libexec/install_settings        writes the build texts into the settings file
#   <prefix>/LAYOUT.INI                      names the data folder (common/installlayout.h)
#   <prefix>/DrilloIndex.htm                 stamped with the build now: pupils cannot write it
#   /usr/share/applications, icons, metainfo, doc
set(_root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(_prefix "${_root}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${_prefix}/Drillo")
  message(FATAL_ERROR "No staged installation in ${_prefix}")
endif()
set(_src "${CPACK_DRILL_SOURCE_DIR}")
set(_conf "${CPACK_DRILL_CONFIGURED_DIR}")
set(_data "${CPACK_DRILL_DATA}")

# What the programs write lives in the data folder.
file(REMOVE "${_prefix}/TANDORIX.INI")
file(MAKE_DIRECTORY "${_prefix}/share")
file(RENAME "${_prefix}/WORDS" "${_prefix}/share/WORDS")
file(CREATE_LINK "${_data}/TANDORIX.INI" "${_prefix}/TANDORIX.INI" SYMBOLIC)
file(CREATE_LINK "${_data}/WORDS" "${_prefix}/WORDS" SYMBOLIC)
# Unpacked recordings go to each user's own work folder.
file(REMOVE_RECURSE "${_prefix}/DRILLOW/TEMP")
file(WRITE "${_prefix}/LAYOUT.INI" "[Layout]\nDataFolder=${_data}/\n")

file(COPY "${CPACK_DRILL_INSTALL_SETTINGS}" DESTINATION "${_prefix}/libexec")
execute_process(COMMAND strip --strip-unneeded "${_prefix}/libexec/drill_install_settings")
file(RENAME "${_prefix}/libexec/drill_install_settings" "${_prefix}/libexec/install_settings")

# The build stamp, five characters as the trainer writes it (trainer/shell/buildstamp.h).
string(SUBSTRING "${CPACK_DRILL_BUILD_TEXT}     " 0 5 _stamp)
file(READ "${_prefix}/DrilloIndex.htm" _page)
string(REPLACE "XXXXX" "${_stamp}" _page "${_page}")
file(WRITE "${_prefix}/DrilloIndex.htm" "${_page}")

# The list installer's folder is filled on a distribution drive only.
file(GLOB _editor "${_prefix}/EDITOR/*")
if(NOT _editor)
  file(REMOVE_RECURSE "${_prefix}/EDITOR")
endif()

set(_share "${_root}/usr/share")
foreach(_program Drillo Listwright Rostrix)
  string(TOLOWER ${_program} _icon)
  file(COPY "${_src}/com.quorvane.${_program}.desktop" DESTINATION "${_share}/applications")
  file(COPY "${_conf}/com.quorvane.${_program}.metainfo.xml" DESTINATION "${_share}/metainfo")
  file(COPY "${_src}/icons/${_icon}.svg" DESTINATION "${_share}/icons/hicolor/scalable/apps")
  foreach(_size 48 256)
    file(MAKE_DIRECTORY "${_share}/icons/hicolor/${_size}x${_size}/apps")
    file(COPY_FILE "${_src}/icons/${_icon}-${_size}.png" "${_share}/icons/hicolor/${_size}x${_size}/apps/${_icon}.png")
  endforeach()
endforeach()

set(_doc "${_share}/doc/${CPACK_PACKAGE_NAME}")
file(COPY "${_conf}/copyright" DESTINATION "${_doc}")
string(TIMESTAMP _date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE "${_doc}/changelog"
     "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) stable; urgency=medium\n\n"
     "  * Built from the project's sources.\n\n"
     " -- ${CPACK_PACKAGE_CONTACT}  ${_date}\n")
execute_process(COMMAND gzip -n -9 -f "${_doc}/changelog" RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "gzip failed on the changelog")
endif()
file(COPY "${_src}/debian/lintian-overrides" DESTINATION "${_share}/lintian/overrides")
file(RENAME "${_share}/lintian/overrides/lintian-overrides" "${_share}/lintian/overrides/${CPACK_PACKAGE_NAME}")
