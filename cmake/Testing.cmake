find_package(GTest REQUIRED)
include(GoogleTest)

# vh_add_test(name SOURCES ... LIBS ... [ENVIRONMENT VAR=value]): one
# GoogleTest executable, its cases registered with CTest one by one.
function(vh_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vh_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE VH_DIST_DIR="${VH_DIST_DIR}"
                                             VH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # Each test carries its folder as a label: ctest -L toolpath.
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(properties PROPERTIES LABELS ${folder})
  if(ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  # Parameter values in test names would print raw bytes of the case structs.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                       NO_PRETTY_VALUES ${properties})
endfunction()

# vh_add_fuzzer(name SOURCES ... LIBS ...): a libFuzzer target, built only with
# VH_FUZZ on a clang build.
function(vh_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT VH_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()
