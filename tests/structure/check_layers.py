#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a file includes what its folder says it may not.

- Nothing under src/core includes a header of Qt's widget, drawing, sound or chart modules, nor
  one of src/gui: the core needs QtCore (and QtSql) only.
- No section's screens under src/gui include another section's screen (a class made on a
  Screen); sections reach each other through the stage, by screen id.

Usage: check_layers.py SOURCE_ROOT QT_INCLUDE_FOLDER...
Each QT_INCLUDE_FOLDER is one module's folder (…/QtWidgets): a header found in it is that module's.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
SCREEN_CLASS = re.compile(r'^class\s+\w+\s*(?:final\s*)?:\s*public\s+(?:Screen|TypingScreen)\b',
                          re.MULTILINE)
SHARED_GUI = {"ui", "desktop", "shell", "typing"}


def sources(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in (".h", ".cpp"))


def main():
    root = Path(sys.argv[1])
    src = root / "src"
    gui_only_modules = [Path(p) for p in sys.argv[2:]]
    gui_only_headers = {}
    for folder in gui_only_modules:
        for header in folder.iterdir():
            gui_only_headers[header.name] = folder.name
            gui_only_headers[f"{folder.name}/{header.name}"] = folder.name

    gui_headers = {p.name: p for p in sources(src / "gui") if p.suffix == ".h"}
    core_headers = {p.name for p in sources(src / "core") if p.suffix == ".h"}
    screens = {name: path for name, path in gui_headers.items()
               if SCREEN_CLASS.search(path.read_text(encoding="utf-8"))}

    faults = []
    for path in sources(src / "core"):
        for kind, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            where = path.relative_to(root)
            if kind == "<" and name in gui_only_headers:
                faults.append(f"{where}: includes <{name}> of {gui_only_headers[name]}")
            elif kind == '"' and name in gui_headers and name not in core_headers:
                faults.append(f"{where}: includes {gui_headers[name].relative_to(root)}")

    for path in sources(src / "gui"):
        section = path.relative_to(src / "gui").parts[0]
        if section in SHARED_GUI:
            continue
        for kind, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            screen = screens.get(name) if kind == '"' else None
            if screen is None:
                continue
            other = screen.relative_to(src / "gui").parts[0]
            if other != section and other not in SHARED_GUI:
                faults.append(f"{path.relative_to(root)}: includes {other}'s screen {name}")

    for fault in faults:
        print(fault)
    if not screens or not core_headers:
        print("no screens or no core headers found: wrong source root?")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
