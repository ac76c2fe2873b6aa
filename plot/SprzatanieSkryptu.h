// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plot script must not outlive the program. While a script exists, its
// path is kept where a signal handler can reach it: SIGTERM, SIGINT or SIGHUP
// delete the script and then end the program as the signal would have.

#include <QString>

// Keeps one script path for the signal handler from its construction until
// its destruction, which comes after the plot command has deleted the file.
// The handlers are installed with the first script, for each of the three
// signals whose action is still the default one (a signal the program was
// told to ignore stays ignored).
class PilnowanySkrypt {
 public:
  explicit PilnowanySkrypt(const QString& nazwa);
  ~PilnowanySkrypt();
  PilnowanySkrypt(const PilnowanySkrypt&) = delete;
  PilnowanySkrypt& operator=(const PilnowanySkrypt&) = delete;

 private:
  int miejsce = -1;  // the slot that holds the path; -1 when none was free
};

// Removes what an instance of the program that was killed (SIGKILL, a power
// cut) left in the temporary directory: its plot scripts and the files of
// gnuplot's error output. A file goes only when everything matches: in the
// temporary directory itself (TMPDIR, /tmp when it is not set), a name
// minXXXXXX or minXXXXXX.bledy (X a letter or digit), a regular file (no
// link) of this user with one name, mode 0600, last written at least
// `wiekSekund` ago, beginning with the first line of a plot script or with
// the error file's own first line. Returns the number removed.
int UsunPozostawionePliki(int wiekSekund = 600);
