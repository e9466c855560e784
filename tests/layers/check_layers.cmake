# Checks the direction of the layers: every project header a source file includes must lie
# in its own folder or in a folder below it, and the folders below the widgets include no
# Qt Widgets header. A new include that points upwards fails here before it tangles the
# libraries.
#   cmake -DSOURCE_DIR=<repo> -DWIDGETS_INCLUDE_DIR=<.../QtWidgets> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

# folder;folders it may include from (its own first)
set(rules
  "common|common"
  "common/system|common/system common"
  "common/ui|common/ui common/system common"
  "speech|speech common/system common"
  "trainer/engine|trainer/engine speech common/system common"
  "trainer/lists|trainer/lists trainer/engine speech common/system common"
  "trainer/ui|trainer/ui trainer/lists trainer/engine speech common/ui common/system common"
  "trainer/shell|trainer/shell trainer/ui trainer/lists trainer/engine speech common/ui common/system common"
  "trainer|trainer/shell"
  "listwright/setup|listwright/setup common/system common"
  "listwright|listwright listwright/setup speech common/ui common/system common"
  "rostrix/classview|rostrix/classview common"
  "rostrix|rostrix rostrix/classview common/ui common/system common")
# Folders whose code must build without Qt Widgets (a program's main.cpp may show a window).
set(no_widgets common common/system speech trainer/engine trainer/lists listwright/setup rostrix/classview)

file(GLOB widget_headers RELATIVE ${WIDGETS_INCLUDE_DIR} ${WIDGETS_INCLUDE_DIR}/Q*)
list(REMOVE_ITEM widget_headers QtWidgets QtWidgetsDepends QtWidgetsVersion)
list(APPEND widget_headers QtWidgets)

set(problems "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed)
  string(REPLACE " " ";" allowed "${allowed}")
  file(GLOB sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    set(widgets_barred FALSE)
    if(folder IN_LIST no_widgets AND NOT source MATCHES "/main\\.cpp$")
      set(widgets_barred TRUE)
    endif()
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]+\"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        if(NOT header MATCHES "/")
          continue() # a generated file (moc) or a header next to the source
        endif()
        get_filename_component(header_folder ${header} DIRECTORY)
        if(NOT header_folder IN_LIST allowed)
          file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
          string(APPEND problems "  ${shown} includes ${header}\n")
        endif()
      elseif(widgets_barred AND line MATCHES "#[ \t]*include[ \t]+<([^>/]+)>")
        if(CMAKE_MATCH_1 IN_LIST widget_headers)
          file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
          string(APPEND problems "  ${shown} includes the widget header <${CMAKE_MATCH_1}>\n")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes against the direction of the layers:\n${problems}")
endif()
