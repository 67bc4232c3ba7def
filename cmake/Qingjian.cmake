# Shared helpers for the subsystem folders.

# qj_add_test(NAME tst_x SOURCES a.cpp ... LIBS lib ...)
# One executable per unit, run headless by CTest. QJ_DATA_DIR points at the shipped
# data files and QJ_TEST_DATA_DIR at tests/fixtures, so tests never depend on the
# working directory.
function(qj_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  target_compile_definitions(${T_NAME} PRIVATE
    QJ_DATA_DIR="${QJ_SOURCE_DATA_DIR}"
    QJ_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;LANG=C.UTF-8"
    TIMEOUT 300)
endfunction()

# qj_add_bench(NAME bench_x SOURCES a.cpp ... LIBS lib ...)
# Benchmarks are built with the rest but never run by CTest.
function(qj_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${B_NAME} PRIVATE Qt6::Test ${B_LIBS})
  target_compile_definitions(${B_NAME} PRIVATE QJ_DATA_DIR="${QJ_SOURCE_DATA_DIR}")
endfunction()

# qj_add_plugin(NAME qingjian-x SOURCES a.cpp ... LIBS lib ...)
# A plugin the program loads when it first needs it, so that start-up loads none of
# the libraries behind it: placed in lib/qingjian beside the program's folder, in a
# build as when installed, where the program looks for it. Symbols of the static
# libraries it links stay inside.
function(qj_add_plugin)
  cmake_parse_arguments(P "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_library(${P_NAME} MODULE ${P_SOURCES})
  target_link_libraries(${P_NAME} PRIVATE ${P_LIBS})
  target_link_options(${P_NAME} PRIVATE -Wl,--exclude-libs,ALL)
  set_target_properties(${P_NAME} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/qingjian)
  install(TARGETS ${P_NAME} LIBRARY DESTINATION lib/qingjian COMPONENT qingjian)
endfunction()

# qj_add_subsystem(NAME dictation CORE_LIBS ... GUI_LIBS ... [HEADLESS])
# A subsystem folder holds its rules in core/ (plain classes, Qt Core only, tested
# without widgets) and its windows at the top of the folder. Two targets result:
# NAME_core and NAME. New files are picked up without editing this list. A core
# source that includes a widget, web engine, speech or sound header stops the build: the
# rules must stay testable without any of them. A main.cpp at the top of the folder is
# its program's entry point and belongs to no library. HEADLESS: the top of the folder
# is no window code either (a server) and links no Qt Widgets.
function(qj_add_subsystem)
  cmake_parse_arguments(S "HEADLESS" "NAME" "CORE_LIBS;GUI_LIBS" ${ARGN})
  qj_add_folder_library(NAME ${S_NAME}_core FOLDER core RULES LIBS Qt6::Core ${S_CORE_LIBS})
  set(top_libs ${S_NAME}_core ${S_GUI_LIBS})
  if(NOT S_HEADLESS)
    list(APPEND top_libs Qt6::Widgets)
  endif()
  qj_add_folder_library(NAME ${S_NAME} FOLDER . LIBS ${top_libs})
endfunction()

# qj_add_folder_library(NAME target FOLDER dir [RULES] LIBS ...)
# One static library of the sources in dir (relative to the calling folder; main.cpp
# left out), or an interface library passing LIBS on when the folder has none. RULES
# holds its sources to the rules libraries' includes (qj_forbid_gui_includes).
function(qj_add_folder_library)
  cmake_parse_arguments(L "RULES" "NAME;FOLDER" "LIBS" ${ARGN})
  cmake_path(ABSOLUTE_PATH L_FOLDER BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE folder)
  string(REGEX REPLACE "/$" "" folder ${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  file(GLOB qrc_files CONFIGURE_DEPENDS ${folder}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(L_RULES)
    qj_forbid_gui_includes(${sources})
  endif()
  if(sources)
    add_library(${L_NAME} STATIC ${sources} ${qrc_files})
    target_include_directories(${L_NAME} PUBLIC ${folder})
    target_link_libraries(${L_NAME} PUBLIC ${L_LIBS})
  else()
    add_library(${L_NAME} INTERFACE)
    target_link_libraries(${L_NAME} INTERFACE ${L_LIBS})
  endif()
endfunction()

# qj_forbid_gui_includes(file ...)
# Stops the build when one of the files includes a header of Qt Gui, Widgets,
# WebEngine, Charts, Multimedia or espeak-ng.
function(qj_forbid_gui_includes)
  foreach(source ${ARGN})
    file(STRINGS ${source} offending REGEX
      "^[ \t]*#[ \t]*include[ \t]*[<\"](QtGui/|QtWidgets/|QtWebEngine|QtCharts/|QtMultimedia/|espeak-ng/|Q(Widget|Application|GuiApplication|Painter|Pixmap|Image|Font|Color|Icon|WebEngine[A-Za-z]*|Chart[A-Za-z]*|Label|PushButton|Dialog|Audio[A-Za-z]*|MediaDevices|MediaPlayer|SoundEffect)[>\"])")
    if(offending)
      message(FATAL_ERROR "${source} belongs to a rules library and may not include ${offending}")
    endif()
  endforeach()
endfunction()

# qj_add_tests_in_folder(CORE_LIBS ... GUI_LIBS ...)
# Every tst_*.cpp of the calling folder becomes one test executable. A rules test
# (one that starts with QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN) links only
# CORE_LIBS and the fakes that need no widget; a window test links GUI_LIBS and the
# fake platform. A test that needs Qt WebEngine starts with QJ_WEBENGINE_TEST_MAIN
# from tests/support/testmain.h.
function(qj_add_tests_in_folder)
  cmake_parse_arguments(F "" "" "CORE_LIBS;GUI_LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(test ${tests})
    get_filename_component(name ${test} NAME_WE)
    file(STRINGS ${test} guiless REGEX "^QTEST_(GUILESS|APPLESS)_MAIN")
    if(guiless)
      qj_add_test(NAME ${name} SOURCES ${test} LIBS qj_testsupport_core ${F_CORE_LIBS})
    else()
      qj_add_test(NAME ${name} SOURCES ${test} LIBS qj_testsupport ${F_GUI_LIBS})
    endif()
  endforeach()
endfunction()
