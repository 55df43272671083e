include_guard(GLOBAL)

# One fuzz subject per folder: an entry point (LLVMFuzzerTestOneInput),
# real files as seeds in seeds/, the inputs the fuzzer found that add
# coverage in corpus/ (minimized) and the reproducers of fixed findings in
# crashes/.
#
# With TARNHOLT_FUZZERS (clang) the entry becomes the libFuzzer program
# fuzz_<name>. With the tests on, the same entry is linked to a plain driver
# that feeds it every seed, corpus and reproducer file, as the CTest entry
# fuzz_<name>_corpus, so a fixed crash stays fixed under every compiler.
#
# A subject's CMakeLists.txt is then two lines, the include of this file and
#   add_fuzz_subject(NAME LIBRARIES ...)
# with SOURCES only where more than NAME_entry.cpp is needed.
function(add_fuzz_subject name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT arg_SOURCES)
    set(arg_SOURCES ${name}_entry.cpp)
  endif()
  if(TARNHOLT_FUZZERS)
    add_executable(fuzz_${name} ${arg_SOURCES})
    target_link_libraries(fuzz_${name} PRIVATE ${arg_LIBRARIES})
    target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${name} PROPERTIES AUTOMOC OFF)
  endif()
  if(TARNHOLT_BUILD_TESTS)
    add_executable(fuzz_${name}_corpus ${arg_SOURCES} ${CMAKE_SOURCE_DIR}/fuzz/corpusdriver.cpp)
    target_link_libraries(fuzz_${name}_corpus PRIVATE ${arg_LIBRARIES})
    target_include_directories(fuzz_${name}_corpus PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
    set_target_properties(fuzz_${name}_corpus PROPERTIES AUTOMOC OFF)
    add_test(NAME fuzz_${name}_corpus
             COMMAND fuzz_${name}_corpus ${CMAKE_CURRENT_SOURCE_DIR}/seeds ${CMAKE_CURRENT_SOURCE_DIR}/corpus
                     ${CMAKE_CURRENT_SOURCE_DIR}/crashes)
  endif()
endfunction()
