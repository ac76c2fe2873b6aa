# SPDX-License-Identifier: GPL-3.0-or-later
# The chart axes under Polish settings, where the system's number texts have a
# decimal comma (the locale made by scripts/lokalizacja.sh).
set_property(TEST app_tst_liczbyosi APPEND PROPERTY ENVIRONMENT "LC_ALL=pl_PL.UTF-8")

# The test that runs the real program on the X display: it needs the
# program's path, and libxcb to ask the program's window to close as a window
# manager does.
if(WIN32)
  return()  # left out on Windows (tests/CMakeLists.txt)
endif()
foreach(t app_tst_zakonczenie app_tst_seriabezokna app_tst_oknoserii)
  set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "MINIM_PROGRAM=$<TARGET_FILE:minimalizacja>")
  add_dependencies(${t} minimalizacja)
endforeach()
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(MINIM_XCB QUIET IMPORTED_TARGET xcb)
endif()
if(MINIM_XCB_FOUND)
  target_link_libraries(app_tst_zakonczenie PRIVATE PkgConfig::MINIM_XCB)
  target_compile_definitions(app_tst_zakonczenie PRIVATE MINIM_XCB=1)
endif()
