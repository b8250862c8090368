# Address and undefined-behaviour sanitizers, for ZELVORA_SANITIZE (a whole
# tree, run by scripts/sanitize) and ZELVORA_FUZZ (the libFuzzer targets).
# tests/sanitizers/README.md tells how a run is judged.
if(ZELVORA_SANITIZE OR ZELVORA_FUZZ)
  set(ZELVORA_SANITIZED ON)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
else()
  set(ZELVORA_SANITIZED OFF)
endif()

# RapidJSON 1.1.0 adds offsets to the null pointer its stacks start from
# (rapidjson/internal/stack.h). Sources of <target> that include it keep that
# one check recoverable, so that tests/sanitizers/ubsan.supp can name the
# header; halt_on_error=1 still stops a run at any other report from them.
function(zelvora_rapidjson_sources target)
  if(NOT ZELVORA_SANITIZED)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(src ${srcs})
    if(NOT IS_ABSOLUTE ${src})
      set(src ${dir}/${src})
    endif()
    file(STRINGS ${src} hits REGEX "#include <rapidjson/" LIMIT_COUNT 1)
    if(hits)
      set_property(SOURCE ${src} TARGET_DIRECTORY ${target}
                   APPEND PROPERTY COMPILE_OPTIONS -fsanitize-recover=pointer-overflow)
    endif()
  endforeach()
endfunction()

# Every test of a sanitized tree runs with the options and suppressions of
# tests/sanitizers (ctest reads the file below before it starts them), and
# every report lands in sanitizer-reports/ of the tree, also the reports of
# processes a test starts and whose failure it expects.
if(ZELVORA_SANITIZED AND ZELVORA_BUILD_TESTS)
  set(ZELVORA_SANITIZER_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/sanitizers)
  set(ZELVORA_SANITIZER_REPORTS ${PROJECT_BINARY_DIR}/sanitizer-reports)
  configure_file(${PROJECT_SOURCE_DIR}/tests/sanitizers/SanitizerEnvironment.cmake.in
                 ${PROJECT_BINARY_DIR}/SanitizerEnvironment.cmake @ONLY)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
               ${PROJECT_BINARY_DIR}/SanitizerEnvironment.cmake)
endif()
