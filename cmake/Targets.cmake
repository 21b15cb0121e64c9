# The three kinds of target: a folder's library, a program, a folder's tests.

set(TAVU_DEFAULTS_DIR ${PROJECT_BINARY_DIR}/defaults)
set(TAVU_APP_DIR ${PROJECT_BINARY_DIR}/app)
set(TAVU_DELIVERY_DIR ${PROJECT_BINARY_DIR}/delivery)
set(TAVU_PACKAGE ${PROJECT_BINARY_DIR}/Tavu-${PROJECT_VERSION}.tar)

# tavu_library(<libraries it uses>...)
# Builds the current folder, less its *_main.cpp files, as tavu::<folder>. The include path shows this
# folder alone, so including a folder that is not among the used libraries does not compile.
function(tavu_library)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/include)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/include/${name} SYMBOLIC)

    add_library(tavu_${name} STATIC ${sources})
    add_library(tavu::${name} ALIAS tavu_${name})
    target_include_directories(tavu_${name} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/include)
    target_link_libraries(tavu_${name} PUBLIC ${ARGN})
endfunction()

# tavu_program(<name> <main source> <output folder>)
# A program on top of the current folder's library.
function(tavu_program name main folder)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME library)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE tavu::${library})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
    if(folder STREQUAL TAVU_APP_DIR)
        add_dependencies(app ${name})
    endif()
endfunction()

# tavu_tests(<libraries under test>...)
# Builds the current folder as <folder>_tests. Each case runs in a process of its own.
function(tavu_tests)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE tavu::test_main ${ARGN})
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${name})
endfunction()
