# The stand-in world and the host shell for Windows, so that the shell can run the
# module under Wine: the host and Excel stand-ins are built as they are on Linux,
# while the Windows services are the system's own. Their third-party libraries come
# from QV_WINDOWS_DEPS (tools/windows-deps.sh); the header-only ones are Debian's.
# Pictures are drawn on Linux only.
set(ENV{PKG_CONFIG_LIBDIR} ${QV_WINDOWS_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
find_package(PkgConfig REQUIRED)
# Static libraries: each with what it needs in turn.
pkg_check_modules(QV_DEPS REQUIRED sqlite3 fontconfig freetype2 libzip pugixml expat)

# nlohmann-json and CLI11 are headers only: Debian's, seen through a folder that
# holds nothing else of /usr/include.
set(qv_header_only ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${qv_header_only})
foreach(dir nlohmann CLI)
  file(CREATE_LINK /usr/include/${dir} ${qv_header_only}/${dir} SYMBOLIC)
endforeach()

add_library(quorvelle_sim SHARED)
set_target_properties(quorvelle_sim PROPERTIES PREFIX "")
target_include_directories(quorvelle_sim PUBLIC ${PROJECT_SOURCE_DIR})
# Other people's headers are the system's to the compiler: their warnings are not ours.
target_include_directories(quorvelle_sim SYSTEM PUBLIC ${qv_header_only})
# Every function of its own is exported, as on Linux; nothing of the libraries linked
# into it, the compiler's runtime among them, which each program has its own copy of.
target_link_options(quorvelle_sim PRIVATE -Wl,--export-all-symbols -Wl,--exclude-libs,ALL)
target_include_directories(quorvelle_sim SYSTEM PRIVATE ${QV_DEPS_STATIC_INCLUDE_DIRS})
target_link_libraries(quorvelle_sim PRIVATE ${QV_DEPS_STATIC_LDFLAGS}
                      PUBLIC user32 gdi32 advapi32 shlwapi shell32 ole32 comdlg32 wininet dbghelp)
function(qv_fuzz_coverage)
endfunction()
add_subdirectory(${PROJECT_SOURCE_DIR}/sim ${CMAKE_BINARY_DIR}/sim)
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/quorvelle ${CMAKE_BINARY_DIR}/tools/quorvelle)

# The stand-ins and the shell only test what ships: optimised lightly, so that they
# build quickly.
foreach(target quorvelle_sim QuorvelleV8i_standin QuorvellePW_standin quorvelle)
  target_compile_options(${target} PRIVATE -O1)
endforeach()
