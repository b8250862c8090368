# A kernel toolkit is one library built from the packages (sub-folders) of
# kernel/<Toolkit>/. Each package folder holds one header per public class and
# its sources; every package folder is a public include directory, so code
# includes kernel headers by class name: #include <gp_Pnt.hxx>.
function(zelvora_toolkit name)
  cmake_parse_arguments(TK "" "" "DEPENDS;LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB packages LIST_DIRECTORIES true ${dir}/*)
  set(includes "")
  set(sources "")
  foreach(p ${packages})
    if(IS_DIRECTORY ${p})
      list(APPEND includes ${p})
      file(GLOB psrc CONFIGURE_DEPENDS ${p}/*.cxx ${p}/*.cpp ${p}/*.c)
      list(APPEND sources ${psrc})
    endif()
  endforeach()
  set(target Tk${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${includes})
    target_link_libraries(${target} PUBLIC ${TK_DEPENDS} ${TK_LIBS})
    zelvora_rapidjson_sources(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${includes})
    target_link_libraries(${target} INTERFACE ${TK_DEPENDS} ${TK_LIBS})
  endif()
  add_library(Kernel::${name} ALIAS ${target})
  set_property(GLOBAL APPEND PROPERTY ZELVORA_TOOLKITS Kernel::${name})
endfunction()

# One test executable per folder of tests: every *.cpp in it.
# PROPERTIES are set on each of its tests.
function(zelvora_test_dir name)
  cmake_parse_arguments(T "" "" "LIBS;PROPERTIES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sanitizers)
  target_compile_definitions(${name} PRIVATE
    ZELVORA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    ZELVORA_SHARED_DATA="${PROJECT_SOURCE_DIR}/../shared/data")
  zelvora_rapidjson_sources(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${T_PROPERTIES})
endfunction()
