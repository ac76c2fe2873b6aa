// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words for a save through QSaveFile that failed, shared by every
// export that writes a file whole or not at all.

#include <QFileDevice>
#include <QString>

class QSaveFile;

// Why the save into `plik` failed with `blad`, in words for a message (the
// system's own reason in parentheses where it gave one); the write is
// cancelled, so the file of that name, if there was one, stays as it was.
QString PowodNieudanegoZapisu(QSaveFile& plik, QFileDevice::FileError blad);
