// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a user text of a plain C++ table for Qt's translation tools
// (lupdate), which gather QT_TRANSLATE_NOOP(context, text) wherever it
// stands. It stays the text itself: the windows translate it where they
// show it, with QCoreApplication::translate(context, text).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(kontekst, tekst) tekst
#endif
