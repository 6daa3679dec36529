# Helpers that every folder uses to declare its tests.
if(BRELMONT_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# brelmont_add_gtest(<name> <sources>...): a GoogleTest program for a pure core.
function(brelmont_add_gtest name)
  if(NOT BRELMONT_TESTS)
    return()
  endif()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE brelmont_core GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# brelmont_add_qttest(<name> <sources>...): a QtTest program that drives real windows.
# Each runs headless in a working folder of its own, since dialogs read and write
# side files in the current directory.
function(brelmont_add_qttest name)
  if(NOT BRELMONT_TESTS)
    return()
  endif()
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE brelmont_testsupport brelmont_ui Qt6::Test)
  set(workdir ${CMAKE_CURRENT_BINARY_DIR}/${name}.work)
  file(MAKE_DIRECTORY ${workdir})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${workdir})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/xdg-config"
    TIMEOUT 120)
endfunction()
