// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A known minimum of a function: its point and its value. Plain C++.

#include <vector>

struct MinimumZnane {
  std::vector<double> punkt;
  double wartosc;
};
