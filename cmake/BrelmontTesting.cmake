# Helpers that every folder uses to declare its tests. Name test programs
# <group>_<name>_test (a core) and <group>_<name>_dialog_test (a window).
if(BRELMONT_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# brelmont_add_gtest(<name> <sources>...): a GoogleTest program for a pure core. It needs no
# display and no Qt; its cases carry the label "core" (`ctest -L core` runs them alone).
function(brelmont_add_gtest name)
  if(NOT BRELMONT_TESTS)
    return()
  endif()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE brelmont_core GTest::gtest_main GTest::gmock)
  # An EXPECT under an unbraced if is safe (the macros guard their else); g++ warns anyway.
  target_compile_options(${name} PRIVATE -Wno-dangling-else)
  # Test names carry the case's name only, not gtest's dump of the parameter's bytes (which
  # holds pointers, so the names would change with every build).
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES LABELS core)
endfunction()

# brelmont_add_qttest(<name> <sources>...): a QtTest program that drives real windows,
# headless, labelled "gui". StartProgram() gives it a fresh working folder of its own for
# the side files, so it needs none from CTest.
function(brelmont_add_qttest name)
  if(NOT BRELMONT_TESTS)
    return()
  endif()
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE brelmont_testsupport brelmont_ui Qt6::Test)
  target_compile_options(${name} PRIVATE -Wno-dangling-else)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    LABELS gui
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/xdg-config;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/xdg-state"
    TIMEOUT 120)
endfunction()
