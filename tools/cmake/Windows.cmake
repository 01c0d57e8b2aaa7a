# The Windows build: the module as the DLL the 32-bit host loads, compiled against
# the system's own headers (platform/win32.h) and linked against its import
# libraries. Included by the top-level CMakeLists.txt when cross-compiling with
# tools/cmake/mingw-*.cmake.
include(${PROJECT_SOURCE_DIR}/tools/cmake/Layers.cmake)

# GCC 12 also sees impossible sizes in std::string's own copies when it inlines them
# into the system headers' precompiled form (the same family of false reports as the
# -Wrestrict one turned off in the top-level CMakeLists.txt, mended in GCC 13).
if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-stringop-overflow)
endif()

# No DLL of the compiler's runtime beside the module: the host's folder holds none.
add_link_options(-static-libgcc -static-libstdc++ -static)

add_library(MdlQuorvelle SHARED ${PROJECT_SOURCE_DIR}/app/MdlQuorvelle.def)
set_target_properties(MdlQuorvelle PROPERTIES PREFIX "")
foreach(layer ${QV_LAYERS})
  add_library(qv_${layer} OBJECT)
  target_include_directories(qv_${layer} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(used ${QV_USES_${layer}})
    target_link_libraries(qv_${layer} PUBLIC qv_${used})
  endforeach()
  add_subdirectory(${PROJECT_SOURCE_DIR}/${layer} ${CMAKE_BINARY_DIR}/${layer})
  target_sources(MdlQuorvelle PRIVATE $<TARGET_OBJECTS:qv_${layer}>)
  # The system's headers are most of what each source compiles: read them once.
  if(layer STREQUAL "ui")
    target_precompile_headers(qv_ui PRIVATE <platform/win32.h> <string> <vector> <map> <memory> <functional>)
  else()
    target_precompile_headers(qv_${layer} REUSE_FROM qv_ui)
  endif()
endforeach()
# The sources that enumerate the system's fonts or show its common file dialogs
# need GDI's declarations.
set_source_files_properties(${PROJECT_SOURCE_DIR}/settings/FontMapOptionDlg.cpp TARGET_DIRECTORY qv_settings
                            PROPERTIES COMPILE_DEFINITIONS QV_GDI SKIP_PRECOMPILE_HEADERS ON)
set_source_files_properties(${PROJECT_SOURCE_DIR}/ui/CommonDialogs.cpp TARGET_DIRECTORY qv_ui
                            PROPERTIES COMPILE_DEFINITIONS QV_GDI SKIP_PRECOMPILE_HEADERS ON)
# mingw-w64's runtime has no working fault-translation hook of its own.
target_sources(MdlQuorvelle PRIVATE ${PROJECT_SOURCE_DIR}/platform/mingw/SeTranslator.cpp)
target_include_directories(MdlQuorvelle PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(MdlQuorvelle PRIVATE user32 gdi32 advapi32 shlwapi shell32 ole32 comdlg32 wininet dbghelp)

# The host's entry points the module uses, as an import library of the stand-in
# world's DLL.
set(qv_objects "")
foreach(layer ${QV_LAYERS})
  list(APPEND qv_objects $<TARGET_OBJECTS:qv_${layer}>)
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/module-objects.txt CONTENT "$<JOIN:${qv_objects},\n>\n")
file(GLOB qv_seam_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/*.h ${PROJECT_SOURCE_DIR}/automation/*.h)
list(APPEND qv_seam_headers ${PROJECT_SOURCE_DIR}/platform/dialogview.h)
set(qv_host_lib ${CMAKE_BINARY_DIR}/libquorvelle_host.a)
add_custom_command(
  OUTPUT ${qv_host_lib} ${CMAKE_BINARY_DIR}/quorvelle_host.def
  COMMAND ${PROJECT_SOURCE_DIR}/tools/cmake/host-imports.sh ${QV_MINGW_TRIPLET} ${CMAKE_BINARY_DIR}/module-objects.txt
          quorvelle_sim.dll ${CMAKE_BINARY_DIR}/quorvelle_host.def ${qv_host_lib} ${qv_seam_headers}
  DEPENDS ${qv_objects} ${qv_seam_headers} ${PROJECT_SOURCE_DIR}/tools/cmake/host-imports.sh
  COMMENT "Listing the host's entry points the module uses"
  VERBATIM)
add_custom_target(quorvelle_host_imports DEPENDS ${qv_host_lib})
add_dependencies(MdlQuorvelle quorvelle_host_imports)
target_link_libraries(MdlQuorvelle PRIVATE ${qv_host_lib})

# The seams' contract tests, against the system's own API.
if(QV_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/platform/contract ${CMAKE_BINARY_DIR}/tests/platform/contract)
  # Test programs, not shipped: optimised lightly, so that they build quickly.
  foreach(target test_platform_contract gtest gtest_main)
    target_compile_options(${target} PRIVATE -O1)
  endforeach()
endif()

# The stand-in world and the host shell, when the libraries they need were built for
# Windows (tools/windows-deps.sh).
if(QV_WINDOWS_DEPS)
  include(${PROJECT_SOURCE_DIR}/tools/cmake/WindowsSim.cmake)
endif()
