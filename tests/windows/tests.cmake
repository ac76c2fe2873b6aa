# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's test programs carry the program's application
# manifest (cmake/windows.cmake), so that they run under the same code page
# and DPI awareness as the program; windows_manifest reads it back from the
# built program and from a test program.
if(NOT WIN32 OR NOT MINIM_MANIFEST_RC)
  return()
endif()
set_property(SOURCE ${MINIM_MANIFEST_RC} APPEND PROPERTY OBJECT_DEPENDS ${MINIM_MANIFEST})
get_property(MINIM_CELE_TESTOW DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
foreach(cel ${MINIM_CELE_TESTOW})
  get_target_property(typ ${cel} TYPE)
  if(typ STREQUAL "EXECUTABLE")
    target_sources(${cel} PRIVATE ${MINIM_MANIFEST_RC})
  endif()
endforeach()
if(CMAKE_CROSSCOMPILING)
  find_program(MINIM_WINDRES NAMES ${CMAKE_RC_COMPILER} x86_64-w64-mingw32-windres)
  add_test(NAME windows_manifest
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/sprawdz_manifest.sh
                   $<TARGET_FILE:minimalizacja> $<TARGET_FILE:app_tst_wyborpliku>)
  set_tests_properties(windows_manifest PROPERTIES ENVIRONMENT "WINDRES=${MINIM_WINDRES}")
endif()
