# A cross build cannot run the header tool it compiles for the target, yet its reflection rule runs the tool while
# building. This builds a second copy of the tool's sources with the build machine's compiler, as a project of its
# own, and names it UnrealHeaderTool: the name the rule in cmake/UnrealHeaderTool.cmake runs.
include(ExternalProject)

set(CORVANE_HOST_CXX_COMPILER c++ CACHE STRING "The build machine's C++ compiler, for the host copy of the header tool")

set(HostHeaderToolDir ${CMAKE_BINARY_DIR}/HostHeaderTool)
set(HostHeaderToolExe ${HostHeaderToolDir}/HeaderTool/UnrealHeaderTool)
ExternalProject_Add(UnrealHeaderTool.HostBuild
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/cmake/Toolchains/HostHeaderTool
  BINARY_DIR ${HostHeaderToolDir}
  CMAKE_ARGS
    -DCORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${CORVANE_HOST_CXX_COMPILER}
  INSTALL_COMMAND ""
  # The tool's sources change with the project; its own build decides what to redo.
  BUILD_ALWAYS TRUE
  BUILD_BYPRODUCTS ${HostHeaderToolExe}
  USES_TERMINAL_BUILD FALSE)

add_executable(UnrealHeaderTool IMPORTED GLOBAL)
set_target_properties(UnrealHeaderTool PROPERTIES IMPORTED_LOCATION ${HostHeaderToolExe})
add_dependencies(UnrealHeaderTool UnrealHeaderTool.HostBuild)
