# tavrin_gtest(name [SERIAL] SOURCES ... LIBS ...): one GoogleTest executable registered with
# ctest. SERIAL runs its tests one at a time, alone: for tests that start servers of their
# own (X, sound, D-Bus) and wait on them.
function(tavrin_gtest name)
    cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    tavrin_warnings(${name})
    set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_SERIAL)
        list(APPEND properties RUN_SERIAL TRUE)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
endfunction()

# tavrin_qttest(name SOURCES ... LIBS ...): one QtTest executable (widget tests) registered with ctest.
function(tavrin_qttest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    tavrin_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# tavrin_benchmark(name SOURCES ... LIBS ...): one Google Benchmark executable (not run by ctest).
function(tavrin_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
    tavrin_warnings(${name})
endfunction()
