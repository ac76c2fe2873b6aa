#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need, if
# any is missing. Runs apt-get as root, through sudo otherwise.
set -euo pipefail

PAKIETY=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqcustomplot-dev libnlopt-dev qt6-translations-l10n libgl-dev
  qt6-l10n-tools qt6-tools-dev
  gnuplot-qt
  libbenchmark-dev libmuparser-dev libasmjit-dev python3-scipy
  clang libclang-rt-14-dev clang-tidy
  g++-mingw-w64-x86-64 wine wine64 nsis dpkg-dev
  xvfb xauth x11-utils xdotool imagemagick libxcb1-dev openbox fonts-dejavu-core poppler-utils
  locales
  desktop-file-utils appstream lintian man-db libxml2-utils
  python3-jsonschema parallel
)
if [ "${1:-}" = "--run" ]; then
  PAKIETY=(build-essential cmake ninja-build pkg-config qt6-base-dev
           libqcustomplot-dev libnlopt-dev qt6-translations-l10n libgl-dev gnuplot-qt
           libasmjit-dev)
fi

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi

# apt-get with its arguments. Another apt-get or dpkg (an update running in
# the background after boot) may hold a package lock: dpkg's lock is waited
# for by apt itself, the others by trying again, up to 10 minutes in all;
# then it gives up with a message that says why.
AptZCzekaniem() {
  local koniec=$((SECONDS + 600)) czekano=0 dziennik status
  dziennik=$(mktemp)
  while :; do
    set +e
    "${SUDO[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=600 "$@" 2>&1 | tee "$dziennik"
    status=${PIPESTATUS[0]}
    set -e
    [ "$status" -eq 0 ] && break
    if ! grep -qE 'Could not get lock|Unable to lock|Unable to acquire the dpkg' "$dziennik"; then
      rm -f "$dziennik"
      echo "zaleznosci.sh: apt-get $* failed." >&2
      exit 1
    fi
    if [ $SECONDS -ge $koniec ]; then
      rm -f "$dziennik"
      echo "zaleznosci.sh: another package manager still held the package lock after 10" \
           "minutes; let it finish (or end it) and run this script again." >&2
      exit 1
    fi
    if [ $czekano -eq 0 ]; then
      echo "Another package manager holds the package lock; waiting for it (up to 10 minutes)..."
      czekano=1
    fi
    sleep 5
  done
  rm -f "$dziennik"
}

brakujace=()
for p in "${PAKIETY[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    brakujace+=("$p")
  fi
done

if [ ${#brakujace[@]} -gt 0 ]; then
  echo "Installing: ${brakujace[*]}"
  AptZCzekaniem update -qq
  AptZCzekaniem install -y -qq --no-install-recommends "${brakujace[@]}"
fi
