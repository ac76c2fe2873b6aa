// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ways of one benchmark case, run interleaved and timed in the thread's
// own CPU time. The machines these run on are shared: other work slows a
// stretch of time for every way that runs in it, so ways run one after
// another (A, B, C, A, B, C ...) rather than each in a block of its own, and
// each is timed by the CPU time of this thread alone
// (CLOCK_THREAD_CPUTIME_ID), which time given to other processes does not
// reach. Each way's figure is its fastest run: other work only ever adds.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace przeplot {

// This thread's CPU time so far, in nanoseconds.
inline std::int64_t CzasWatku() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The command line with a number of repetitions and their aggregates only
// put in, unless it says how many repetitions itself. It keeps the texts the
// new arguments point to, so it must outlive their use.
class ArgumentyPowtorzen {
 public:
  ArgumentyPowtorzen(int argc, char** argv, int powtorzenia) : argumenty(argv, argv + argc) {
    const bool podane = std::any_of(argumenty.begin(), argumenty.end(), [](const char* a) {
      return std::strncmp(a, "--benchmark_repetitions", 23) == 0;
    });
    if (!podane) {
      ile.append(std::to_string(powtorzenia));
      argumenty.insert(argumenty.begin() + 1, zbiorczo.data());
      argumenty.insert(argumenty.begin() + 1, ile.data());
    }
    argc_ = static_cast<int>(argumenty.size());
    argumenty.push_back(nullptr);
  }
  ArgumentyPowtorzen(const ArgumentyPowtorzen&) = delete;
  ArgumentyPowtorzen& operator=(const ArgumentyPowtorzen&) = delete;
  int Argc() const { return argc_; }
  char** Argv() { return argumenty.data(); }

 private:
  std::string ile = "--benchmark_repetitions=";
  std::string zbiorczo = "--benchmark_report_aggregates_only=true";
  std::vector<char*> argumenty;
  int argc_ = 0;
};

// One way of a case: its name, one run of it, and what is to follow each
// run untimed, if anything (so that the next way does not pay for what this
// one leaves behind).
struct Sposob {
  std::string nazwa;
  std::function<void()> uruchom;
  std::function<void()> po = nullptr;
};

// The fastest run of each way so far, in nanoseconds, by "case/way".
using Najlepsze = std::map<std::string, double>;

// In each iteration of `stan`, every way once, in turn, each timed alone in
// the thread's CPU time. The fastest run of each way (over every iteration
// and repetition) goes into `najlepsze` under "przypadek/way", and this
// repetition's fastest into a counter named after the way (microseconds).
inline void Uruchom(benchmark::State& stan, const std::string& przypadek,
                    const std::vector<Sposob>& sposoby, Najlepsze& najlepsze) {
  std::vector<double> tu(sposoby.size(), std::numeric_limits<double>::infinity());
  for (auto _ : stan) {
    for (std::size_t i = 0; i < sposoby.size(); ++i) {
      const std::int64_t poczatek = CzasWatku();
      sposoby[i].uruchom();
      const std::int64_t koniec = CzasWatku();
      tu[i] = std::min(tu[i], static_cast<double>(koniec - poczatek));
      if (sposoby[i].po) sposoby[i].po();
    }
  }
  for (std::size_t i = 0; i < sposoby.size(); ++i) {
    std::string klucz(przypadek);
    klucz.append("/").append(sposoby[i].nazwa);
    auto it = najlepsze.find(klucz);
    if (it == najlepsze.end())
      najlepsze.emplace(klucz, tu[i]);
    else
      it->second = std::min(it->second, tu[i]);
    std::string licznik(sposoby[i].nazwa);
    stan.counters[licznik.append("_us")] = tu[i] / 1000.0;
  }
}

// The console report, with the least CPU time of each benchmark's
// repetitions kept by its name (in the benchmark's time unit), for the
// summary lines a benchmark prints after the runs.
class Zbieracz : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min")
        czas[r.run_name.function_name] = r.GetAdjustedCPUTime();
  }
  std::map<std::string, double> czas;
};

}  // namespace przeplot
