# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: built with cpack, unpacked into a scratch root and
# checked there (tests/pakiet/sprawdz_pakiet.sh), with appstreamcli,
# desktop-file-validate, man and, where installed, lintian. It packs the
# program of this build tree as it stands, so it runs alone: nothing may
# relink the program meanwhile, and the start check gets its second
# undisturbed. Linux only (a cross build must not find the host's dpkg-deb).
if(NOT WIN32)
  find_program(MINIM_DPKG_DEB dpkg-deb)
endif()
if(MINIM_DPKG_DEB)
  add_test(NAME pakiet_deb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/sprawdz_pakiet.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(pakiet_deb PROPERTIES RUN_SERIAL TRUE TIMEOUT 600)
endif()
