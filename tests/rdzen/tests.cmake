# SPDX-License-Identifier: GPL-3.0-or-later
# The check of the Qt-free core (sprawdz_rdzen.cpp) in the ordinary build
# too, where it runs on the core library as the program has it (machine code
# included) and holds the reference values of WartosciOdniesienia.h bit for
# bit.
add_executable(rdzen_sprawdz_rdzen ${CMAKE_CURRENT_LIST_DIR}/sprawdz_rdzen.cpp)
target_link_libraries(rdzen_sprawdz_rdzen PRIVATE minimalizacja_core)
target_include_directories(rdzen_sprawdz_rdzen PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME rdzen_sprawdz_rdzen COMMAND rdzen_sprawdz_rdzen)
