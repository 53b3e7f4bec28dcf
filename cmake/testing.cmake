# GoogleTest, built from Debian's sources so that it exists for every target system.
set(INSTALL_GTEST OFF)
set(VELMORA_GOOGLETEST /usr/src/googletest CACHE PATH "The sources of GoogleTest")
add_subdirectory(${VELMORA_GOOGLETEST} googletest EXCLUDE_FROM_ALL SYSTEM)

# velmora_test(<name> <source>...) makes the program <name>_tests and registers it with CTest.
function(velmora_test name)
  add_executable(${name}_tests)
  velmora_compile(${name}_tests ${ARGN})
  target_link_libraries(${name}_tests PRIVATE velmora_test_support GTest::gmock_main)
  add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT 900)
endfunction()
