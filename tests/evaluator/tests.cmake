# SPDX-License-Identifier: GPL-3.0-or-later
# The differential test against muParser links the peer (Debian's
# libmuparser-dev, installed by the set-up scripts). Required on Linux; a
# build elsewhere without it leaves that one test out.
if(UNIX)
  find_library(MINIM_MUPARSER_LIB muparser REQUIRED)
else()
  find_library(MINIM_MUPARSER_LIB muparser)
endif()
if(MINIM_MUPARSER_LIB)
  target_link_libraries(evaluator_tst_roznicowy_muparser PRIVATE ${MINIM_MUPARSER_LIB})
else()
  set_target_properties(evaluator_tst_roznicowy_muparser PROPERTIES EXCLUDE_FROM_ALL ON)
  set_tests_properties(evaluator_tst_roznicowy_muparser PROPERTIES DISABLED ON)
endif()
