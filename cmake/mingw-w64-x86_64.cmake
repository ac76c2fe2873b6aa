# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64);
# the programs run under wine, which ctest uses as the emulator. Statically
# linked, so no DLL of the compiler's runtime is needed beside them. The
# compilers of the POSIX thread model are used where installed: Qt's threads
# (std::thread, std::mutex) need them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
find_program(MINIM_MINGW_GCC_POSIX x86_64-w64-mingw32-gcc-posix)
find_program(MINIM_MINGW_GXX_POSIX x86_64-w64-mingw32-g++-posix)
if(MINIM_MINGW_GCC_POSIX AND MINIM_MINGW_GXX_POSIX)
  set(CMAKE_C_COMPILER ${MINIM_MINGW_GCC_POSIX})
  set(CMAKE_CXX_COMPILER ${MINIM_MINGW_GXX_POSIX})
else()
  set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc)
  set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
endif()
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
# Libraries built for Windows into a folder of their own (the static Qt of
# scripts/windows-gui.sh): -DMINIM_WINDOWS_PREFIKS=<folder>.
if(MINIM_WINDOWS_PREFIKS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${MINIM_WINDOWS_PREFIKS})
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINIM_WINDOWS_PREFIKS)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
find_program(MINIM_WINE NAMES wine64 wine)
if(MINIM_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MINIM_WINE})
endif()
