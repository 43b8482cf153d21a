# GoogleTest for the Windows build: Debian ships it for the host only, so find_package(GTest) builds it here from
# Debian's sources (package googletest, /usr/src/googletest) with the cross compiler, as part of this build.
# The "windows" configure preset points GTest_DIR at this folder.

set(CORVANE_GOOGLETEST_SOURCE_DIR /usr/src/googletest)

if(NOT TARGET gtest)
  if(NOT EXISTS ${CORVANE_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    set(GTest_FOUND FALSE)
    set(GTest_NOT_FOUND_MESSAGE "no GoogleTest sources in ${CORVANE_GOOGLETEST_SOURCE_DIR} (apt-get install googletest)")
    return()
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${CORVANE_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

foreach(Library gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${Library})
    add_library(GTest::${Library} ALIAS ${Library})
  endif()
endforeach()
set(GTest_FOUND TRUE)
