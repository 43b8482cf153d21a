# The 64-bit Windows build, cross-compiled with Debian's mingw-w64 (its x86-64 compilers of the posix thread model,
# package g++-mingw-w64-x86-64-posix) and run under wine64.
# Used by the "windows" presets; Scripts/RunWindowsTests.sh builds it and runs its tests in a throwaway wine prefix.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CORVANE_MINGW_TRIPLE x86_64-w64-mingw32)
# The posix thread model: the C++ library's threads and clocks, which the launcher's frame loop uses.
set(CMAKE_C_COMPILER ${CORVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CORVANE_MINGW_TRIPLE}-g++-posix)

# printf and its kin format as C99 says (%zu, two-digit exponents), as on Linux and in Microsoft's current runtime,
# rather than as the old msvcrt.dll that mingw-w64 links by default.
set(CMAKE_CXX_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")
set(CMAKE_C_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")

# The C and C++ runtimes and winpthread are linked in, so an executable runs under wine with no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Libraries, headers and packages come from the target's sysroot only: the host's /usr/include must never reach a
# Windows compile. The two header-only dependencies that the build shares with Linux (hidapi's API header, which
# VirtualHid implements, and nlohmann-json) are linked one by one into a root of their own in the build tree.
set(CORVANE_SHARED_HEADERS_ROOT ${CMAKE_BINARY_DIR}/SharedHeaders)
foreach(Item include/hidapi include/nlohmann share/cmake/nlohmann_json)
  if(EXISTS /usr/${Item} AND NOT EXISTS ${CORVANE_SHARED_HEADERS_ROOT}/${Item})
    get_filename_component(Parent ${CORVANE_SHARED_HEADERS_ROOT}/${Item} DIRECTORY)
    file(MAKE_DIRECTORY ${Parent})
    file(CREATE_LINK /usr/${Item} ${CORVANE_SHARED_HEADERS_ROOT}/${Item} SYMBOLIC)
  endif()
endforeach()
set(CMAKE_FIND_ROOT_PATH /usr/${CORVANE_MINGW_TRIPLE} ${CORVANE_SHARED_HEADERS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config, too, looks at the target's packages only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${CORVANE_MINGW_TRIPLE}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Test executables run through wine64, and only in a prefix that Scripts/RunWindowsTests.sh made.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/RunUnderWine.sh)
