# Engine-style modules.
#
# Modules register themselves through static initialisers, so their objects must be linked whole into every
# executable; a static archive would let the linker drop the registrants. Each module NAME is therefore three targets:
#   NAME.Headers  INTERFACE  its Public/ and Classes/ folders and those of the modules it depends on
#   NAME.Objects  OBJECT     its Private/ sources
#   NAME          INTERFACE  the objects themselves, carried to whatever links NAME, with NAME's dependencies
# Linking NAME into an executable brings in NAME's objects and those of every module it depends on.

set(CORVANE_MODULE_WARNINGS -Wall -Wextra -Werror)
set(CORVANE_MODULE_FLAGS -fno-exceptions -fno-rtti)

# unreal_module(NAME <name> DIR <dir> [DEPENDS <module>...] [DEFINITIONS <def>...] [REFLECTED])
function(unreal_module)
  cmake_parse_arguments(ARG "REFLECTED" "NAME;DIR" "DEPENDS;DEFINITIONS" ${ARGN})
  set(Name ${ARG_NAME})
  set(Dir ${ARG_DIR})

  add_library(${Name}.Headers INTERFACE)
  foreach(Folder Public Classes)
    if(EXISTS ${Dir}/${Folder})
      target_include_directories(${Name}.Headers INTERFACE ${Dir}/${Folder})
    endif()
  endforeach()
  foreach(Dep ${ARG_DEPENDS})
    target_link_libraries(${Name}.Headers INTERFACE ${Dep}.Headers)
  endforeach()
  # The module's export macro: empty, since every module is linked into one executable.
  string(TOUPPER ${Name} ApiName)
  target_compile_definitions(${Name}.Headers INTERFACE ${ApiName}_API=)
  if(ARG_DEFINITIONS)
    target_compile_definitions(${Name}.Headers INTERFACE ${ARG_DEFINITIONS})
  endif()

  file(GLOB_RECURSE Sources CONFIGURE_DEPENDS ${Dir}/Private/*.cpp)
  add_library(${Name} INTERFACE)
  target_link_libraries(${Name} INTERFACE ${Name}.Headers ${ARG_DEPENDS})
  if(NOT Sources AND NOT ARG_REFLECTED)
    return()  # a module of headers only
  endif()

  add_library(${Name}.Objects OBJECT ${Sources})
  target_link_libraries(${Name}.Objects PUBLIC ${Name}.Headers)
  if(EXISTS ${Dir}/Private)
    target_include_directories(${Name}.Objects PRIVATE ${Dir}/Private)
  endif()
  target_compile_options(${Name}.Objects PRIVATE ${CORVANE_MODULE_WARNINGS} ${CORVANE_MODULE_FLAGS})
  target_compile_definitions(${Name}.Objects PRIVATE UE_MODULE_NAME="${Name}")

  if(ARG_REFLECTED)
    unreal_generate_reflection(${Name} ${Dir})
  endif()

  target_sources(${Name} INTERFACE $<TARGET_OBJECTS:${Name}.Objects>)
endfunction()

# Reflection code generation: the header tool's rule.
include(UnrealHeaderTool OPTIONAL RESULT_VARIABLE CORVANE_HAVE_HEADER_TOOL)
if(NOT CORVANE_HAVE_HEADER_TOOL)
  function(unreal_generate_reflection Name Dir)
  endfunction()
endif()
