#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Raqim needs to build, run and test on Debian 12. Runs apt-get as root, or
# through sudo for an ordinary user.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libqt6sql6-sqlite
    qt6-multimedia-dev libsndfile1-dev libgl-dev libbenchmark-dev
    qt6-charts-dev libqt6charts6 libqt6opengl6-dev
    libxcb1-dev libxcb-randr0-dev libxcb-damage0-dev
    espeak-ng
    # Qt's text-to-speech module; its CMake package asks for QmlIntegration, which Debian 12
    # ships in the declarative package without making qt6-speech-dev depend on it.
    qt6-speech-dev qt6-declarative-dev
    qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
    fonts-noto-core fonts-dejavu-core
    xvfb xdotool x11-utils imagemagick
    dbus dbus-x11 at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0
    desktop-file-utils appstream dpkg-dev
    # The records server's client library, and a server with a pooler in front for the tests.
    libpq-dev postgresql pgbouncer
    qt6-translations-l10n
    poppler-utils
    # Salted password hashes (Argon2id) for the teacher's password and the pupils' PINs.
    libsodium-dev
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
