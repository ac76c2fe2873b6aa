# The differential test against muParser links the peer (Debian's
# libmuparser-dev, installed by the set-up scripts).
find_library(MINIM_MUPARSER_LIB muparser REQUIRED)
target_link_libraries(evaluator_tst_roznicowy_muparser PRIVATE ${MINIM_MUPARSER_LIB})
