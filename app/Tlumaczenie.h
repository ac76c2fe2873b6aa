// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Installs Qt's own Polish texts (message box buttons, the edit fields'
// context menu) from the system's Qt translations. False when they are not
// installed; the program then shows those few texts in English.
bool ZaladujTlumaczenieQt(QCoreApplication& aplikacja);
