# The three kinds of target: rules (no Qt), windows (Qt Widgets) and tests. Each kind shares one precompiled header.

function(talvs_add_folder folder)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
        add_subdirectory(${folder})
    endif()
endfunction()

function(talvs_precompile kind)
    cmake_parse_arguments(arg "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT ${kind}_pch.cpp CONTENT "")
    add_library(${kind}_pch OBJECT ${PROJECT_BINARY_DIR}/${kind}_pch.cpp)
    target_link_libraries(${kind}_pch PRIVATE ${arg_LINK})
    target_precompile_headers(${kind}_pch PRIVATE ${arg_HEADERS})

    # A precompiled header holds the path of its checkout, so each checkout makes its own. The cache knows it by the
    # .sum file beside it, which says what it is made from.
    set_target_properties(${kind}_pch PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT CMakeFiles/${kind}_pch.dir/cmake_pch.hxx${CMAKE_PCH_EXTENSION}.sum CONTENT "@arg_HEADERS@" @ONLY)
endfunction()

set(standard_headers
    <algorithm> <array> <chrono> <filesystem> <fstream> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <string> <unordered_map> <unordered_set> <variant> <vector>)
set(widget_headers <QApplication> <QBoxLayout> <QKeyEvent> <QLabel> <QPainter> <QPointer> <QWidget>)
talvs_precompile(rules HEADERS ${standard_headers})
talvs_precompile(windows HEADERS ${standard_headers} ${widget_headers} LINK Qt6::Widgets)
talvs_precompile(tests HEADERS ${standard_headers} ${widget_headers} <gmock/gmock.h> <gtest/gtest.h>
                 LINK Qt6::Widgets GTest::gmock)

# Gives a target the .cpp files of its FOLDERS (by default the current one), its links and its precompiled header.
function(talvs_fill target kind)
    cmake_parse_arguments(arg "" "" "FOLDERS;LINK;PRIVATE" ${ARGN})
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINK} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM ${kind}_pch)
endfunction()

# talvs_rules(name [FOLDERS ...] [LINK ...] [PRIVATE ...]): a library with no widget in sight.
function(talvs_rules name)
    add_library(${name} STATIC)
    talvs_fill(${name} rules ${ARGN})
endfunction()

# talvs_windows(name ...): a library that uses Qt Widgets.
function(talvs_windows name)
    add_library(${name} STATIC)
    talvs_fill(${name} windows ${ARGN})
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
endfunction()

# talvs_embed(target list pattern): compiles text files into a target. It includes `list` as the elements of an array
# of EmbeddedFile.
function(talvs_embed target list pattern)
    file(GLOB files CONFIGURE_DEPENDS ${pattern})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    foreach(file ${files})
        cmake_path(GET file STEM stem)
        file(READ ${file} text)
        string(APPEND entries "{\"${stem}\", R\"file(${text})file\"},\n")
    endforeach()
    file(CONFIGURE OUTPUT ${list} CONTENT "@entries@" @ONLY)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# talvs_tests(name ...): the program <name>_tests, labelled for ctest with the folder under tests/ that it lies in.
function(talvs_tests name)
    add_executable(${name}_tests)
    talvs_fill(${name}_tests tests ${ARGN})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE Qt6::Widgets GTest::gmock test_main)

    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME area)
    if(NOT TARGET check_${area})
        add_custom_target(check_${area})
    endif()
    add_dependencies(check_${area} ${name}_tests)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${area} TIMEOUT 600)
endfunction()

include(GoogleTest)
