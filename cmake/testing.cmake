# The kinds of test. Each is one doctest program, made of SOURCES and LINKS.

# The cross compilers must not see the rest of the host's headers, so doctest gets a folder to itself.
find_file(DOCTEST_HEADER doctest/doctest.h PATHS /usr/include /usr/local/include REQUIRED)
file(COPY ${DOCTEST_HEADER} DESTINATION ${PROJECT_BINARY_DIR}/doctest/doctest)

function(_kavel_test_program name)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LINKS})
  if(WIN32)
    target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0>)
  endif()
endfunction()

# A test of pure logic, run natively under the sanitizers.
function(kavel_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  if(NOT WIN32)
    _kavel_test_program(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  endif()
endfunction()

# A test that runs under Wine, on a display and in a prefix of its own with Kavel installed.
# Its programs have a plain keyboard until it asks for Kavel's (tests/driver/typing.h).
#   BARE      nothing is installed in the prefix
#   ALSO_32   it runs on the 32-bit binaries too, which is slow where they must be emulated
#   WRAPPER   a script that gets the test's command line, to run host programs around it
#   SERVER    the same, but outside the sandbox, whose namespace may bind no low port
function(kavel_wine_test name)
  cmake_parse_arguments(ARG "BARE;ALSO_32" "WRAPPER;SERVER" "SOURCES;LINKS" ${ARGN})
  if(NOT WIN32 OR (CMAKE_SIZEOF_VOID_P EQUAL 4 AND NOT ARG_ALSO_32))
    return()
  endif()
  _kavel_test_program(${name})
  target_link_libraries(${name} PRIVATE test_driver)
  list(TRANSFORM ARG_WRAPPER PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  list(TRANSFORM ARG_SERVER PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set(prefix --plain)
  if(ARG_BARE)
    set(prefix --bare)
  endif()
  add_test(NAME ${name} COMMAND ${ARG_SERVER} ${PROJECT_SOURCE_DIR}/scripts/sandbox ${KAVEL_WINE_OPTION} ${prefix}
    ${ARG_WRAPPER} ${PROJECT_SOURCE_DIR}/scripts/wine $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77)
endfunction()

# A program that prints `name value` lines for scripts/bench. Its argument is the corpus.
function(kavel_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benchmarks)
  endif()
endfunction()

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(KAVEL_WINE_OPTION --32)
endif()
