#!/usr/bin/python3
"""Looks at the running program through the accessibility bus (AT-SPI) for e2e_records.sh.

  wait NAME [--timeout S]   wait until an accessible called NAME is showing
  centre NAME               print the screen centre "x y" of the showing accessible NAME
  description NAME          print the description (a widget's tool tip) of NAME

Exit status 1 means "not found"; run with /usr/bin/python3 (python3-gi, gir1.2-atspi-2.0).
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

APP = "raqim"


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def walk(node):
    yield node
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    for index in range(count):
        try:
            child = node.get_child_at_index(index)
        except GLib.Error:
            continue
        if child is not None:
            yield from walk(child)


def showing(node):
    try:
        return node.get_state_set().contains(Atspi.StateType.SHOWING)
    except GLib.Error:
        return False


def find(name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        try:
            if app is None or app.get_name() != APP:
                continue
        except GLib.Error:
            continue
        app.clear_cache()
        for node in walk(app):
            try:
                if node.get_name() == name and showing(node):
                    return node
            except GLib.Error:
                continue
    return None


def main():
    command, name = sys.argv[1], sys.argv[2]
    if command == "wait":
        timeout = float(sys.argv[4]) if len(sys.argv) > 4 else 30.0
        deadline = time.monotonic() + timeout
        while find(name) is None:
            if time.monotonic() > deadline:
                print(f"no showing accessible named {name!r}", file=sys.stderr)
                return 1
            time.sleep(0.25)
            pump()
        return 0
    node = find(name)
    if node is None:
        print(f"no showing accessible named {name!r}", file=sys.stderr)
        return 1
    if command == "centre":
        rect = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
        print(f"{rect.x + rect.width // 2} {rect.y + rect.height // 2}")
        return 0
    if command == "description":
        print(node.get_description() or "")
        return 0
    return 2


if __name__ == "__main__":
    sys.exit(main())
