# CMake toolchain for 64-bit Windows with Debian's MinGW-w64 (POSIX threads variant).
# ZIZIDI_WIN64_DEPS lists the install prefixes of the cross-built libraries (scripts/windows_deps.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingwTriple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingwTriple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingwTriple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingwTriple}-windres)
set(CMAKE_AR ${mingwTriple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${mingwTriple}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_STRIP ${mingwTriple}-strip CACHE FILEPATH "")
set(CMAKE_OBJCOPY ${mingwTriple}-objcopy CACHE FILEPATH "")

# try_compile projects read this file again; they need the same list.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZIZIDI_WIN64_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/${mingwTriple} ${ZIZIDI_WIN64_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees only the cross-built libraries, with what a static link needs.
set(pkgConfigDirs "")
foreach(prefix IN LISTS ZIZIDI_WIN64_DEPS)
  list(APPEND pkgConfigDirs ${prefix}/lib/pkgconfig)
endforeach()
string(REPLACE ";" ":" pkgConfigDirs "${pkgConfigDirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${pkgConfigDirs}")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --static)

# The C and C++ runtimes and winpthread go into the executable, so it needs no MinGW DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
