# zelovir_test(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>])
# A Qt Test executable registered with CTest. Every test runs on Qt's offscreen
# platform at scale 1, so fonts and geometry are the same on every machine.
function(zelovir_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE ZELOVIR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=1;QT_QPA_PLATFORMTHEME=;LC_ALL=C.UTF-8"
    LABELS "${ARG_LABELS}")
endfunction()
