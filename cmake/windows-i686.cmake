# Cross-compiles for 32-bit Windows with Debian's mingw-w64, and runs what it builds under Wine.
#
# The libraries that Debian ships only for Linux are built for Windows by `scripts/setup windows` into the folder that
# ZKX_WINDOWS_PREFIX names, by default the same one that the script chooses.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

# The POSIX threads variant of the compiler: its C++ runtime has std::mutex.
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

if(NOT ZKX_WINDOWS_PREFIX)
    if(DEFINED ENV{ZKX_WINDOWS_PREFIX})
        set(ZKX_WINDOWS_PREFIX "$ENV{ZKX_WINDOWS_PREFIX}")
    elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(ZKX_WINDOWS_PREFIX "$ENV{XDG_CACHE_HOME}/zkxfiles/windows-i686")
    else()
        set(ZKX_WINDOWS_PREFIX "$ENV{HOME}/.cache/zkxfiles/windows-i686")
    endif()
endif()
set(ZKX_WINDOWS_PREFIX "${ZKX_WINDOWS_PREFIX}" CACHE PATH "Where scripts/setup builds the libraries for Windows")

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32 "${ZKX_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static libraries only: the DLL and the programs bring everything but the system's own DLLs with them.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
