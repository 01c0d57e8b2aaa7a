# Cross-compiling for Windows with Debian's mingw-w64 (the posix-threads compilers,
# whose C++ library has std::thread and std::mutex). Included by mingw-i686.cmake and
# mingw-x86_64.cmake, which set the processor.
set(CMAKE_SYSTEM_NAME Windows)
set(QV_MINGW_TRIPLET ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

set(CMAKE_C_COMPILER ${QV_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QV_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QV_MINGW_TRIPLET}-windres)
set(CMAKE_DLLTOOL ${QV_MINGW_TRIPLET}-dlltool)

# Headers and libraries of the target only: the system's Linux ones would mix.
set(CMAKE_FIND_ROOT_PATH ${QV_WINDOWS_DEPS} /usr/${QV_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
