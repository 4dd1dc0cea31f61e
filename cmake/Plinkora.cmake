# Shared build settings and helpers for every target of the project.

set(PLINKORA_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND PLINKORA_WARNINGS -Wshadow=local)
endif()

if(PLINKORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# plinkora_library(NAME SOURCES a.cpp b.cpp DEPS other_target ...)
# Include paths are rooted at the project's top folder: #include "platform/base/Ref.h".
function(plinkora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${PLINKORA_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# plinkora_read_settings(FILE [PREFIX p]): sets a variable (named p<KEY>) for each KEY=VALUE line of
# a settings file in the calling scope; a change to the file configures the build again.
function(plinkora_read_settings file)
  cmake_parse_arguments(ARG "" "PREFIX" "" ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines REGEX "^[A-Z0-9_]+=")
  foreach(line ${lines})
    string(REGEX MATCH "^([A-Z0-9_]+)=(.*)$" unused "${line}")
    set(${ARG_PREFIX}${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  endforeach()
endfunction()

# plinkora_folder_sources(TARGET): adds the calling folder's .cpp files to TARGET (the game's
# folders are source groups of one library, plinkora_game, since they call each other as the game
# ties them). A folder sets PLINKORA_PRIVATE_INCLUDES or PLINKORA_PRIVATE_DEFINITIONS for the
# sources of itself and its sub-folders alone, such as the headers generated from its settings.
function(plinkora_folder_sources target)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
  if(PLINKORA_PRIVATE_INCLUDES)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target}
        PROPERTIES INCLUDE_DIRECTORIES "${PLINKORA_PRIVATE_INCLUDES}")
  endif()
  if(PLINKORA_PRIVATE_DEFINITIONS)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_DEFINITIONS "${PLINKORA_PRIVATE_DEFINITIONS}")
  endif()
endfunction()

# plinkora_test(NAME [NO_WHOLE_RUN] SOURCES a_test.cpp DEPS lib ...): one GoogleTest executable
# registered with CTest. A missing sprite frame or shader file fails the test that asked for it.
# Each case is a CTest test of its own, and NAME.whole runs the program once through, so
# state one case leaves behind fails the next; NO_WHOLE_RUN leaves that out for programs that take
# minutes.
function(plinkora_test name)
  cmake_parse_arguments(ARG "NO_WHOLE_RUN" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${PLINKORA_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} plinkora_test_support)
  target_compile_definitions(${name} PRIVATE PLINKORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      PLINKORA_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-output/${name}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  if(NOT ARG_NO_WHOLE_RUN)
    add_test(NAME ${name}.whole COMMAND ${name})
    # Alone: its cases write the same scratch files as their one-case runs.
    set_tests_properties(${name}.whole PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
  endif()
  add_dependencies(${name} plinkora_data_files)
endfunction()

# plinkora_benchmark(NAME SOURCES a_bench.cpp DEPS lib ...)
function(plinkora_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${PLINKORA_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  add_dependencies(${name} plinkora_data_files)
endfunction()

# Texts nested far deeper than a recursive reader's call stack can follow, one folder per
# form (json, plist), written into the build tree: too big to keep in the sources and
# beyond the fuzzers' input length. Replayed by every fuzz target that names its form.
set(PLINKORA_DEEP_NESTING 200000)
set(PLINKORA_DEEP_INPUTS ${PROJECT_BINARY_DIR}/deep-inputs)
string(REPEAT "[" ${PLINKORA_DEEP_NESTING} deep_open_lists)
string(REPEAT "]" ${PLINKORA_DEEP_NESTING} deep_close_lists)
string(REPEAT "{\"a\":" ${PLINKORA_DEEP_NESTING} deep_open_objects)
string(REPEAT "}" ${PLINKORA_DEEP_NESTING} deep_close_objects)
file(GENERATE OUTPUT ${PLINKORA_DEEP_INPUTS}/json/lists.json CONTENT "${deep_open_lists}${deep_close_lists}")
file(GENERATE OUTPUT ${PLINKORA_DEEP_INPUTS}/json/objects.json CONTENT "${deep_open_objects}0${deep_close_objects}")
file(GENERATE OUTPUT ${PLINKORA_DEEP_INPUTS}/json/unclosed.json CONTENT "{\"a\":${deep_open_lists}")
string(REPEAT "<array>" ${PLINKORA_DEEP_NESTING} deep_open_arrays)
string(REPEAT "</array>" ${PLINKORA_DEEP_NESTING} deep_close_arrays)
string(REPEAT "<key>a</key><dict>" ${PLINKORA_DEEP_NESTING} deep_open_dicts)
string(REPEAT "</dict>" ${PLINKORA_DEEP_NESTING} deep_close_dicts)
file(GENERATE OUTPUT ${PLINKORA_DEEP_INPUTS}/plist/arrays.plist
  CONTENT "<plist version=\"1.0\">${deep_open_arrays}${deep_close_arrays}</plist>")
file(GENERATE OUTPUT ${PLINKORA_DEEP_INPUTS}/plist/dicts.plist
  CONTENT "<plist version=\"1.0\"><dict>${deep_open_dicts}${deep_close_dicts}</dict></plist>")

# plinkora_fuzz_target(NAME SOURCES a.cpp DEPS lib ... CORPUS dir [REGRESSIONS dir] [DEEP form]):
# a libFuzzer entry point (LLVMFuzzerTestOneInput) built twice: NAME_replay, a CTest test that
# runs the seed corpus, the inputs that once failed and the deep texts of the form (json or
# plist) on every build; and with clang NAME itself, a fuzzer listed in fuzzers.txt of the
# build for tests/support/fuzz/run-fuzzers.sh.
function(plinkora_fuzz_target name)
  cmake_parse_arguments(ARG "" "CORPUS;REGRESSIONS;DEEP" "SOURCES;DEPS" ${ARGN})
  if(ARG_DEEP)
    set(ARG_DEEP ${PLINKORA_DEEP_INPUTS}/${ARG_DEEP})
  endif()
  set(definitions PLINKORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      PLINKORA_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-output/${name}")
  add_executable(${name}_replay ${PROJECT_SOURCE_DIR}/tests/support/fuzz/CorpusReplay.cpp ${ARG_SOURCES})
  target_compile_options(${name}_replay PRIVATE ${PLINKORA_WARNINGS})
  target_compile_definitions(${name}_replay PRIVATE ${definitions})
  target_link_libraries(${name}_replay PRIVATE ${ARG_DEPS})
  add_test(NAME ${name}_replay COMMAND ${name}_replay ${ARG_CORPUS} ${ARG_REGRESSIONS} ${ARG_DEEP})
  set_tests_properties(${name}_replay PROPERTIES TIMEOUT 120)
  add_dependencies(${name}_replay plinkora_data_files)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${PLINKORA_WARNINGS} -fsanitize=fuzzer)
    target_compile_definitions(${name} PRIVATE ${definitions})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    add_dependencies(${name} plinkora_data_files)
    set_property(GLOBAL APPEND PROPERTY PLINKORA_FUZZERS "${name} $<TARGET_FILE:${name}> ${ARG_CORPUS}")
  endif()
endfunction()

# plinkora_test_sources(VAR PATTERN ...): the files of the calling test folder and of its
# sub-folders that match a PATTERN (*Test.cpp), leaving out sub-folders that build a test
# program of their own (they hold a CMakeLists.txt).
function(plinkora_test_sources var)
  set(patterns)
  foreach(pattern ${ARGN})
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  endforeach()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  file(GLOB_RECURSE own_programs RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(program ${own_programs})
    get_filename_component(folder ${program} DIRECTORY)
    list(FILTER found EXCLUDE REGEX "^${folder}/")
  endforeach()
  list(TRANSFORM found PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set(${var} ${found} PARENT_SCOPE)
endfunction()
