# One library per layer folder: every .cpp under the folder is a source, the repository root
# is the include root (#include "engine/core/Object.h"). A folder without sources yet becomes an
# interface library so the layers above can already name it.
function(tarn_layer target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  # Platform back ends (engine/platform/<name>) link their system library and get a target of
  # their own, so the layer builds without them.
  list(FILTER sources EXCLUDE REGEX "/platform/[^/]+/")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    if(ARGN)
      target_link_libraries(${target} PUBLIC ${ARGN})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    if(ARGN)
      target_link_libraries(${target} INTERFACE ${ARGN})
    endif()
  endif()
endfunction()

# One test binary per layer: tests/<folder>/**/*.cpp, each test its own CTest entry. Every binary
# also links tests/support, which resets the world after each test, so it passes run whole too.
function(tarn_tests folder lib)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  set(target ${folder}_tests)
  add_executable(${target} ${sources} ${support})
  target_link_libraries(${target} PRIVATE ${lib} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE TARN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${TARN_TEST_TIMEOUT})
endfunction()
