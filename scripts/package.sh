#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build-deb/raqim_<version>_<architecture>.deb as a Debian maintainer
# would: in a build folder of its own, for /usr (the program's modules in its multiarch library
# folder), with Debian's build flags (optimisation and hardening), without the tests.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/install-deps.sh"
# From the top of the sources, so that the paths the build writes into the binaries name the
# sources relative to it (-ffile-prefix-map), not this machine's folders.
cd "$top"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-deb --parallel "$(nproc)"
cd build-deb
cpack
