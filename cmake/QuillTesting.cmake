include(CTest)

if(BUILD_TESTING AND NOT TARGET gtest)
  # Debian ships the GoogleTest sources; building them here gives one framework for both builds.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
include(GoogleTest)

# quill_add_test(NAME SOURCES file... LIBS target...)
# Natively every test case becomes its own CTest entry; under Wine each executable is one entry, which keeps
# the emulator start-ups few.
function(quill_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} quill_test_support GTest::gmock GTest::gtest_main quill_warnings)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
endfunction()
