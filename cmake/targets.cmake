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

# Gives a target the .cpp files of its FOLDERS (by default the current one) but those of EXCLUDE, its links and its
# precompiled header.
function(talvs_fill target kind)
    cmake_parse_arguments(arg "" "" "FOLDERS;LINK;PRIVATE;EXCLUDE" ${ARGN})
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(REMOVE_ITEM sources ${arg_EXCLUDE})
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINK} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM ${kind}_pch)
endfunction()

# talvs_rules(name [FOLDERS ...] [LINK ...] [PRIVATE ...] [EXCLUDE ...]): a library with no widget in sight.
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

# talvs_area(name [LINK ...] [PRIVATE ...] [FORMS_LINK ...]): an area of the business, named once more in TALVS_AREAS.
# Its root .cpp files, and those of its folders but forms/ and widgets/, are the rules library `name`, which other areas
# may call and which sees no widget; its widgets/, the pickers, panels and pages that later areas may embed, are
# `name_widgets`; its forms/, its own windows, are
# `name_forms`, whose `name::registerScreens(ScreenRegistry&)` in forms/screens.h the program calls by itself. An area
# without windows has no forms/ folder, an area without rules no root .cpp file. The area's own tables, tables.cpp, are
# compiled into `data` (src/data/CMakeLists.txt), so that every program that opens a data directory knows them.
function(talvs_area name)
    cmake_parse_arguments(arg "" "" "LINK;PRIVATE;FORMS_LINK" ${ARGN})
    # The rules are the root and every folder of it but the windows' own (a file format's records, say).
    file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *)
    set(rule_folders .)
    foreach(folder ${folders})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder} AND NOT folder MATCHES "^(forms|widgets)$")
            list(APPEND rule_folders ${folder})
        endif()
    endforeach()
    list(TRANSFORM rule_folders APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB rules CONFIGURE_DEPENDS ${patterns})
    set(tables ${CMAKE_CURRENT_SOURCE_DIR}/tables.cpp)
    list(REMOVE_ITEM rules ${tables})
    if(rules)
        talvs_rules(${name} FOLDERS ${rule_folders} LINK ${arg_LINK} PRIVATE ${arg_PRIVATE} EXCLUDE ${tables})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${arg_LINK})
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/widgets)
        talvs_windows(${name}_widgets FOLDERS widgets LINK ${name} shell ${arg_FORMS_LINK})
        set(widgets ${name}_widgets)
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/forms/screens.h)
        talvs_windows(${name}_forms FOLDERS forms LINK ${name} ${widgets} shell ${arg_FORMS_LINK})
        set_property(GLOBAL APPEND PROPERTY TALVS_AREA_SCREENS ${name})
    endif()
endfunction()

# talvs_register_areas(target): links `target` with the windows of every area made so far and gives it
# area_screens.inc, the calls of their registerScreens in the order of TALVS_AREAS.
function(talvs_register_areas target)
    get_property(areas GLOBAL PROPERTY TALVS_AREA_SCREENS)
    # A folder with windows that talvs_area did not make would be left out of the program without a word.
    file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*/forms/screens.h)
    foreach(header ${headers})
        string(REGEX REPLACE "/forms/screens.h$" "" folder ${header})
        if(NOT folder IN_LIST areas)
            message(FATAL_ERROR "src/${folder} has windows but is no area: add it to TALVS_AREAS and call talvs_area")
        endif()
    endforeach()
    foreach(area ${areas})
        target_link_libraries(${target} PUBLIC ${area}_forms)
        string(APPEND includes "#include \"${area}/forms/screens.h\"\n")
        string(APPEND calls "    ${area}::registerScreens(registry);\n")
    endforeach()
    file(CONFIGURE OUTPUT area_screens.inc CONTENT "@includes@\nnamespace talvs {\n\nvoid registerAreaScreens(ScreenRegistry& registry)\n{\n@calls@}\n\n} // namespace talvs\n" @ONLY)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
