# Small helpers so that adding a source file never means editing a CMakeLists.txt.

# fajovia_library(NAME DIRS dir... [DEPS target...])
# A static library of every .cpp below the given folders of src/, which must exist.
function(fajovia_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        if(NOT IS_DIRECTORY "${PROJECT_SOURCE_DIR}/src/${dir}")
            message(FATAL_ERROR "${name}: there is no folder src/${dir}")
        endif()
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src"
                                              "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} fajovia_warnings)
    if(FAJOVIA_FUZZ)
        # Coverage for the fuzzers and the sanitizers that turn a parser's slip into a crash.
        target_compile_options(${name} PRIVATE ${FAJOVIA_FUZZ_FLAGS})
    endif()
endfunction()

# fajovia_tests(NAME DIRS dir... [DEPS target...])
# One GoogleTest program of every .cpp below the given folders of tests/, with the test support.
function(fajovia_tests name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} fajovia_test_support GTest::gtest_main
                                          GTest::gmock fajovia_warnings)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                         WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
                         PROPERTIES ENVIRONMENT "FAJOVIA_TEST=1")
endfunction()
