# mb_source_library(NAME DIR [LIBS ...])
# A static library of every .cpp below DIR. Folders gain files often; the glob
# re-checks at build time so nobody has to list sources by hand.
function(mb_source_library name dir)
    cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${excluded}")
    endforeach()
    if(NOT sources)
        # A layer that has no code yet still exists for its dependants.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE mb_warnings)
endfunction()

# mb_test_folder(DIR LIBS ...)
# One GoogleTest executable per test folder, named after its path.
function(mb_test_folder dir)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
    string(REPLACE "/" "_" name "test_${rel}")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main mb_warnings)
    target_compile_definitions(${name} PRIVATE
        MB_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        MB_BINARY_DIR="${CMAKE_BINARY_DIR}"
        MB_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
        MB_ASSETS_DIR="${MB_ASSETS_DIR}")
    # Labelled with the executable, so that a stage can run a few folders' tests.
    # Each variable has a property of its own: a list here would be split into
    # separate properties on its way to the discovered tests.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES
        LABELS ${name}
        ENVIRONMENT SDL_VIDEODRIVER=dummy
        ENVIRONMENT_MODIFICATION SDL_AUDIODRIVER=set:dummy)
endfunction()
