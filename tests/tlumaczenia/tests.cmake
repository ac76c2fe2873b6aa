# SPDX-License-Identifier: GPL-3.0-or-later
# The English translation keeps up with the sources: lupdate finds no text
# marked for translation without a finished English one, and no entry left
# over from a text the sources no longer have.
if(MINIM_TLUMACZENIA AND TARGET Qt6::lupdate AND NOT (CMAKE_CROSSCOMPILING AND WIN32))
  add_test(NAME tlumaczenia_lupdate
           COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/tlumaczenia.sh $<TARGET_FILE:Qt6::lupdate>)
endif()
# Without LinguistTools the program has no English texts to test.
if(NOT MINIM_TLUMACZENIA)
  set_tests_properties(app_tst_angielski PROPERTIES DISABLED ON)
endif()
