# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program (included from the top CMakeLists.txt on WIN32): its
# icon and version resource, qt.conf and Qt's Polish translations beside the
# program, and what an installation holds (the NSIS installer of
# scripts/windows-gui.sh packs that).

# Icon and VERSIONINFO for Explorer.
set(MINIM_IKONA_ICO ${CMAKE_SOURCE_DIR}/packaging/windows/minimalizacja.ico)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/minimalizacja.rc.in
               ${CMAKE_BINARY_DIR}/minimalizacja.rc @ONLY)
target_sources(minimalizacja PRIVATE ${CMAKE_BINARY_DIR}/minimalizacja.rc)

# The application manifest (per-monitor DPI awareness, the UTF-8 code page,
# the Windows versions supported, no elevation), in a resource of its own:
# the test programs get it too (tests/windows/tests.cmake), so that they run
# as the program does. tests/windows/sprawdz_manifest.sh checks the built
# programs.
set(MINIM_WERSJA_MANIFESTU
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/minimalizacja.manifest.in
               ${CMAKE_BINARY_DIR}/minimalizacja.manifest @ONLY)
set(MINIM_MANIFEST ${CMAKE_BINARY_DIR}/minimalizacja.manifest)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/manifest.rc.in
               ${CMAKE_BINARY_DIR}/manifest.rc @ONLY)
set(MINIM_MANIFEST_RC ${CMAKE_BINARY_DIR}/manifest.rc)
target_sources(minimalizacja PRIVATE ${MINIM_MANIFEST_RC})
set_property(SOURCE ${MINIM_MANIFEST_RC} APPEND PROPERTY OBJECT_DEPENDS ${MINIM_MANIFEST})

# A static Qt knows no path of its own once moved: qt.conf beside a program
# tells it that its translations are in translations\ beside it. Every
# folder of the build tree with programs gets both, so that the tests find
# them as the installed program does.
set(MINIM_TLUMACZENIA_QT "" CACHE PATH
    "Folder with Qt's qtbase_pl.qm (cross builds: the host's, e.g. /usr/share/qt6/translations)")
if(NOT MINIM_TLUMACZENIA_QT AND CMAKE_CROSSCOMPILING AND EXISTS /usr/share/qt6/translations/qtbase_pl.qm)
  set(MINIM_TLUMACZENIA_QT /usr/share/qt6/translations)
endif()
set(MINIM_QT_CONF "[Paths]\nPrefix=.\nTranslations=translations\n")
function(minim_obok_programow katalog)
  file(WRITE ${katalog}/qt.conf "${MINIM_QT_CONF}")
  if(MINIM_TLUMACZENIA_QT)
    file(COPY ${MINIM_TLUMACZENIA_QT}/qtbase_pl.qm DESTINATION ${katalog}/translations)
  endif()
endfunction()
minim_obok_programow(${CMAKE_BINARY_DIR})
if(MINIM_TESTS)
  minim_obok_programow(${CMAKE_BINARY_DIR}/tests)
endif()

# An installation: the program, qt.conf and the translation in one folder
# (gnuplot is added by the user as wgnuplot\ beside them, README).
install(TARGETS minimalizacja RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/qt.conf DESTINATION .)
if(MINIM_TLUMACZENIA_QT)
  install(FILES ${MINIM_TLUMACZENIA_QT}/qtbase_pl.qm DESTINATION translations)
endif()
install(FILES ${MINIM_IKONA_ICO} DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
