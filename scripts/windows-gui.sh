#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program for 64-bit Windows: cross-built with Debian's mingw-w64
# against a static Qt, its tests run under wine (build-windows-gui/).
#
# Once, into a cache folder outside the clone (MINIM_WINDOWS_CACHE, by
# default ~/.cache/minimalizacja-windows), it fetches Debian's sources of
# qtbase, QCustomPlot and asmjit through apt (a deb-src list of its own, no
# change to the system's) and builds them as static libraries for Windows:
# some 15 minutes on 8 cores, 40-50 on 2. NLopt is a part of its own, built
# after them (some 10 seconds) with a mark of its own, so that a cache made
# before the program used it gains it without building Qt again. Later runs
# build only the program.
#
#   scripts/windows-gui.sh             build the cache if needed, the program
#                                      and its tests, run the tests under wine
#   MINIM_INSTALATOR=1 scripts/...     also make the NSIS installer and the
#                                      portable zip and check them under wine
#                                      (scripts/windows-instalator.sh)
#   scripts/windows-gui.sh --gotowa    exit code 0 when the cache is complete
#
# Ends with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
ZRODLA_PROGRAMU=$PWD
PAMIEC=${MINIM_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/minimalizacja-windows}
BUDOWA=$ZRODLA_PROGRAMU/build-windows-gui
NARZEDZIA=$ZRODLA_PROGRAMU/cmake/mingw-w64-x86_64.cmake
PREFIKS=$PAMIEC/qt
# The host's Qt runs moc, rcc and uic for the cross build: the Windows Qt
# must be the same version, so the source is the one of the installed
# qt6-base-dev.
QT_WERSJA_DEB=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
# The cache counts only when complete: this file is written last, naming
# what the cache was built from. PRZEPIS goes up with every change to how
# the cache is built (the functions below, cmake/qcustomplot), so that an
# older cache is built anew.
PRZEPIS=1
ZNACZNIK=$PAMIEC/gotowe
OPIS_PAMIECI="qt6-base $QT_WERSJA_DEB, przepis $PRZEPIS"

# NLopt's part: the source of the installed libnlopt-dev, its own recipe.
NLOPT_WERSJA_DEB=$(dpkg-query -W -f='${Version}' libnlopt-dev 2>/dev/null || true)
PRZEPIS_NLOPT=1
ZNACZNIK_NLOPT=$PAMIEC/gotowe-nlopt
OPIS_NLOPT="nlopt $NLOPT_WERSJA_DEB, przepis $PRZEPIS_NLOPT"

PamiecGotowa() { [ -f "$ZNACZNIK" ] && [ "$(cat "$ZNACZNIK")" = "$OPIS_PAMIECI" ]; }
NloptGotowe() { [ -f "$ZNACZNIK_NLOPT" ] && [ "$(cat "$ZNACZNIK_NLOPT")" = "$OPIS_NLOPT" ]; }

if [ "${1:-}" = "--gotowa" ]; then
  PamiecGotowa
  exit
fi

JOBS=${MINIM_WINDOWS_JOBS:-$(nproc)}
[ "$JOBS" -gt 8 ] && JOBS=8

# Debian's sources through apt with a list of its own: the signed indices
# of bookworm's deb-src, kept in the cache. Without an argument those of
# Qt, QCustomPlot and asmjit; with "nlopt" NLopt's.
PobierzZrodla() {
  local apt=$PAMIEC/apt
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$PAMIEC/zrodla"
  cat >"$apt/sources.list" <<'EOF'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
EOF
  local opcje=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=-"
               -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt" -o "Debug::NoLocking=1"
               -o "APT::Sandbox::User=root")
  [ "$(id -u)" -eq 0 ] || opcje[-1]="APT::Sandbox::User=$(id -un)"
  apt-get "${opcje[@]}" -qq update
  if [ "${1:-}" = "nlopt" ]; then
    (cd "$PAMIEC/zrodla" && rm -rf nlopt nlopt_* &&
       apt-get "${opcje[@]}" -qq --download-only source "nlopt=$NLOPT_WERSJA_DEB" &&
       dpkg-source -x --no-check nlopt_*.dsc nlopt >/dev/null)
    return
  fi
  (cd "$PAMIEC/zrodla" && rm -rf qtbase qcustomplot asmjit &&
     apt-get "${opcje[@]}" -qq --download-only source "qt6-base=$QT_WERSJA_DEB" qcustomplot asmjit &&
     dpkg-source -x --no-check qt6-base_*.dsc qtbase >/dev/null &&
     dpkg-source -x --no-check qcustomplot_*.dsc qcustomplot >/dev/null &&
     dpkg-source -x --no-check asmjit_*.dsc asmjit >/dev/null)
}

# qtbase with what the program needs (Core, Gui, Widgets, PrintSupport for
# QCustomPlot, Test; the windows and offscreen platforms), static, into
# $PREFIKS. Notes: the +dfsg source lacks wintab.h (no tablet events);
# without OpenGL no dynamic GL; the windows platform needs Direct2D; the
# host's pkg-config must not offer Linux libraries.
ZbudujQt() {
  local b=$PAMIEC/budowa/qtbase
  rm -rf "$b" "$PREFIKS"
  mkdir -p "$b"
  PKG_CONFIG_LIBDIR=/nonexistent PKG_CONFIG_PATH='' cmake -G Ninja -S "$PAMIEC/zrodla/qtbase" -B "$b" \
    --toolchain "$NARZEDZIA" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIKS" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_pkg_config=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
    -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_printsupport=ON -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_direct2d=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
    >"$PAMIEC/budowa/qtbase-konfiguracja.log"
  cmake --build "$b" --parallel "$JOBS"
  cmake --install "$b" >/dev/null
}

# QCustomPlot (cmake/qcustomplot) and asmjit, static, into the same prefix.
ZbudujBiblioteki() {
  local b=$PAMIEC/budowa
  rm -rf "$b/qcustomplot" "$b/asmjit"
  cmake -G Ninja -S cmake/qcustomplot -B "$b/qcustomplot" --toolchain "$NARZEDZIA" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIKS" -DMINIM_WINDOWS_PREFIKS="$PREFIKS" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQCUSTOMPLOT_ZRODLO="$PAMIEC/zrodla/qcustomplot" >/dev/null
  cmake --build "$b/qcustomplot" --parallel "$JOBS"
  cmake --install "$b/qcustomplot" >/dev/null
  cmake -G Ninja -S "$PAMIEC/zrodla/asmjit" -B "$b/asmjit" --toolchain "$NARZEDZIA" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIKS" -DASMJIT_STATIC=ON \
    -DASMJIT_TEST=OFF >/dev/null
  cmake --build "$b/asmjit" --parallel "$JOBS"
  cmake --install "$b/asmjit" >/dev/null
}

# NLopt, static and C only, into the same prefix.
ZbudujNlopt() {
  local b=$PAMIEC/budowa/nlopt
  rm -rf "$b"
  cmake -G Ninja -S "$PAMIEC/zrodla/nlopt" -B "$b" --toolchain "$NARZEDZIA" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIKS" -DBUILD_SHARED_LIBS=OFF \
    -DNLOPT_CXX=OFF -DNLOPT_FORTRAN=OFF -DNLOPT_PYTHON=OFF -DNLOPT_OCTAVE=OFF -DNLOPT_MATLAB=OFF \
    -DNLOPT_GUILE=OFF -DNLOPT_SWIG=OFF -DNLOPT_TESTS=OFF >/dev/null
  cmake --build "$b" --parallel "$JOBS"
  cmake --install "$b" >/dev/null
}

if ! PamiecGotowa; then
  if [ -z "$QT_WERSJA_DEB" ]; then
    echo "windows-gui.sh: qt6-base-dev is not installed (scripts/zaleznosci.sh)." >&2
    exit 1
  fi
  echo "== the static Qt for Windows, once, into $PAMIEC =="
  start=$SECONDS
  rm -f "$ZNACZNIK"
  mkdir -p "$PAMIEC/budowa"
  PobierzZrodla
  ZbudujQt
  ZbudujBiblioteki
  # Only the installed libraries are needed from here on.
  rm -rf "$PAMIEC/budowa" "$PAMIEC/zrodla" "$PAMIEC/apt"
  echo "$OPIS_PAMIECI" >"$ZNACZNIK"
  echo "cache built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
fi
if ! NloptGotowe; then
  if [ -z "$NLOPT_WERSJA_DEB" ]; then
    echo "windows-gui.sh: libnlopt-dev is not installed (scripts/zaleznosci.sh)." >&2
    exit 1
  fi
  echo "== NLopt for Windows, once, into $PAMIEC =="
  rm -f "$ZNACZNIK_NLOPT"
  mkdir -p "$PAMIEC/budowa"
  PobierzZrodla nlopt
  ZbudujNlopt
  rm -rf "$PAMIEC/budowa" "$PAMIEC/zrodla" "$PAMIEC/apt"
  echo "$OPIS_NLOPT" >"$ZNACZNIK_NLOPT"
fi

echo "== the program and its tests for Windows (build-windows-gui) =="
WERROR=OFF
[ -n "${CI:-}" ] && WERROR=ON
PKG_CONFIG_LIBDIR=/nonexistent PKG_CONFIG_PATH='' cmake -S . -B "$BUDOWA" -G Ninja --toolchain "$NARZEDZIA" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMINIM_WERROR=$WERROR -DMINIM_BENCH=OFF \
  -DMINIM_WINDOWS_PREFIKS="$PREFIKS" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
cmake --build "$BUDOWA"

# wine's configuration for the tests, made once before they run side by
# side. wine hands no QT_* variable of ours to a Windows program, but those
# of its own registry: the tests' windows go to the offscreen platform,
# which on Windows takes its fonts from one folder (Qt ships none): the
# DejaVu fonts that the Linux tests draw with too.
#
# wine's menu builder is off, here and in the prefix's registry (for a
# ctest run without this script, and for wine's own update of the prefix):
# otherwise making a prefix and every shortcut an installer creates put
# menu entries, .menu and .directory files and icons into the builder's
# ~/.local and ~/.config, pointing at a prefix that is later removed.
export WINEPREFIX=$BUDOWA/wine WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
# No wine process of the prefix outlives the script, also on a failure.
trap 'wineserver -k 2>/dev/null || true' EXIT
FONTY=/usr/share/fonts/truetype/dejavu
# A prefix made by an older version of this script, with the menu builder on.
if [ -f "$WINEPREFIX/system.reg" ] && ! grep -q '"winemenubuilder.exe"=""' "$WINEPREFIX/user.reg"; then
  rm -rf "$WINEPREFIX"
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >/dev/null 2>&1 || true
  wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d '' /f >/dev/null 2>&1
  wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
  wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$(winepath -w "$FONTY")" /f >/dev/null 2>&1
  wineserver -w || true
fi

if [ "${MINIM_INSTALATOR:-0}" = "1" ]; then
  echo "== the installer (NSIS) =="
  scripts/windows-instalator.sh "$BUDOWA"
fi

echo "== the tests under wine =="
cd "$BUDOWA"
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$JOBS" || status=$?
exit $status
