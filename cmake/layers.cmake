# One static library per layer, made of every .cpp of its folder (and subfolders).
function(cf_layer target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  if(NOT sources)
    # A layer with headers only so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# One GoogleTest program per test folder, made of every *_test.cpp below it;
# all share the precompiled gtest header of cf_gtest_pch (tests/CMakeLists.txt).
function(cf_gtest target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARGN} cf_test_support GTest::gmock_main)
  target_precompile_headers(${target} REUSE_FROM cf_gtest_pch)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()
