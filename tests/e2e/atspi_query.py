#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Looks at the running program through the accessibility bus (AT-SPI) for the end-to-end tests.

Run with the system interpreter, /usr/bin/python3, which has the `gi` bindings (Debian packages
python3-gi and gir1.2-atspi-2.0). NAME is an accessible name, compared exactly; "showing" means
the element is on screen now.

  wait NAME [--timeout S]          wait until NAME is showing
  wait-text TEXT [--timeout S]     wait until an editable field that is showing holds TEXT
  wait-described DESCRIPTION VALUE [--timeout S]
                                   wait until the showing element so described is called VALUE
                                   (the program describes its value labels: errors, red word...)
  showing NAME                     exit 0 if NAME is showing, else 1
  absent NAME                      exit 0 if nothing is called NAME, showing or not, else 1
  centre NAME                      print the centre "x y" of the showing NAME in X pixels, to
                                   click there (full screen, the program scales itself)
  description NAME                 print the description (a widget's tool tip) of NAME
  described DESCRIPTION            print the name of the showing element so described
  all-described DESCRIPTION        print the names of all showing elements so described, one a
                                   line (exit 1 when there is none)
  column NAME                      print, top to bottom, the names of the showing labels beside
                                   NAME that stand in its column (same left edge), one a line
  focused [--timeout S]            print the name of the showing element that has the keyboard
                                   focus (the innermost one), once there is one
  wait-focused NAME [--timeout S]  wait until the element with the keyboard focus is called NAME
  unnamed-focusable                print each showing element that can take the focus but has
                                   no name (its role and place), one a line; exit 1 if any
  dump                             print the program's tree

Options before the command: --app APP (default "raqim"), and --pid PID so that a wait gives up
as soon as that process has ended instead of running out its time. Exit status 1 means "no" or
"not in time", 2 a usage or bus error.
"""

import argparse
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

POLL_SECONDS = 0.2


class Ended(Exception):
    """The watched program is gone; waiting longer cannot help."""


def pump_events():
    """Lets libatspi handle pending bus signals so that its view of the tree is current."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def alive(pid):
    # A finished child that its parent has not yet reaped stays in the table as a zombie.
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def find_app(app_name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        try:
            app = desktop.get_child_at_index(index)
            if app is not None and app.get_name() == app_name:
                # The tree is read afresh each time: the program changes it all the while.
                app.clear_cache()
                return app
        except GLib.Error:
            continue
    return None


def walk(node, depth=0):
    """Yields (accessible, depth) for node and all its descendants."""
    yield node, depth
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
            yield from walk(child, depth + 1)


def nodes(app_name):
    app = find_app(app_name)
    if app is None:
        return
    for node, _ in walk(app):
        yield node


def is_showing(node):
    try:
        return node.get_state_set().contains(Atspi.StateType.SHOWING)
    except GLib.Error:
        return False


def attribute(node, getter):
    """getter(node), or None when the element went away meanwhile."""
    try:
        return getter(node)
    except GLib.Error:
        return None


def find_showing(app_name, name):
    for node in nodes(app_name):
        if attribute(node, Atspi.Accessible.get_name) == name and is_showing(node):
            return node
    return None


def field_text(node):
    if "EditableText" not in (attribute(node, Atspi.Accessible.get_interfaces) or []):
        return None
    return attribute(node, lambda n: Atspi.Text.get_text(n, 0, -1))


def screen_extents(node):
    rect = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    return rect.x, rect.y, rect.width, rect.height


def top_level(node):
    """The window that holds node: its ancestor whose parent is the application."""
    while True:
        parent = node.get_parent()
        if parent is None or parent.get_role() == Atspi.Role.APPLICATION:
            return node
        node = parent


def wait_for(args, probe, explain):
    """Calls probe() until it is true or args.timeout runs out; explain() tells what was seen."""
    deadline = time.monotonic() + args.timeout
    while True:
        pump_events()
        if probe():
            return 0
        if args.pid and not alive(args.pid):
            raise Ended(explain())
        if time.monotonic() >= deadline:
            print(f"atspi_query: after {args.timeout:g} s, {explain()}", file=sys.stderr)
            return 1
        time.sleep(POLL_SECONDS)


def cmd_wait(args):
    return wait_for(args, lambda: find_showing(args.app, args.name) is not None,
                    lambda: f"nothing called {args.name!r} is showing")


def cmd_wait_text(args):
    seen = []

    def probe():
        seen[:] = [text for node in nodes(args.app) if is_showing(node)
                   for text in [field_text(node)] if text is not None]
        return args.text in seen

    return wait_for(args, probe,
                    lambda: f"no showing field holds {args.text!r}; the fields hold {seen!r}")


def described(app_name, description):
    for node in nodes(app_name):
        if attribute(node, Atspi.Accessible.get_description) == description and is_showing(node):
            return attribute(node, Atspi.Accessible.get_name)
    return None


def cmd_wait_described(args):
    seen = [None]

    def probe():
        seen[0] = described(args.app, args.description)
        return seen[0] == args.value

    def explain():
        if seen[0] is None:
            return f"nothing described {args.description!r} is showing"
        return f"{args.description!r} shows {seen[0]!r}, expected {args.value!r}"

    return wait_for(args, probe, explain)


def cmd_showing(args):
    return 0 if find_showing(args.app, args.name) is not None else 1


def cmd_absent(args):
    return 0 if all(attribute(node, Atspi.Accessible.get_name) != args.name
                    for node in nodes(args.app)) else 1


def not_showing(name):
    print(f"atspi_query: nothing called {name!r} is showing", file=sys.stderr)
    return 1


def x_windows(app_name):
    """The geometry (x, y, width, height) of each visible X window of the program."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", app_name],
                           capture_output=True, text=True, check=False).stdout.split()
    windows = []
    for window in found:
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                               capture_output=True, text=True, check=False).stdout
        values = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
        try:
            windows.append(tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT")))
        except (KeyError, ValueError):
            continue  # the window went away meanwhile
    return windows


def to_pixels(app_name, top, point):
    """Maps a point from the program's coordinates into X pixels.

    Full screen, the program scales itself (QT_SCALE_FACTOR), and AT-SPI reports its unscaled
    coordinates; the X window of the same window shows the factor. It is the one whose size is
    the top-level's times one factor, and whose place is the top-level's times that factor.
    """
    top_x, top_y, top_width, top_height = top
    for win_x, win_y, win_width, win_height in x_windows(app_name):
        scale = win_height / top_height
        if (abs(win_width / top_width - scale) <= 0.01 * scale
                and abs(win_x - top_x * scale) <= scale + 1
                and abs(win_y - top_y * scale) <= scale + 1):
            return win_x + (point[0] - top_x) * scale, win_y + (point[1] - top_y) * scale
    return None


def cmd_centre(args):
    node = find_showing(args.app, args.name)
    if node is None:
        return not_showing(args.name)
    x, y, width, height = screen_extents(node)
    top = screen_extents(top_level(node))
    if min(width, height, top[2], top[3]) <= 0:
        print(f"atspi_query: {args.name!r} or its window has no area", file=sys.stderr)
        return 1
    point = to_pixels(args.app, top, (x + width / 2.0, y + height / 2.0))
    if point is None:
        print(f"atspi_query: no X window matches the window of {args.name!r} at {top}",
              file=sys.stderr)
        return 1
    print(f"{round(point[0])} {round(point[1])}")
    return 0


def cmd_description(args):
    node = find_showing(args.app, args.name)
    if node is None:
        return not_showing(args.name)
    print(node.get_description() or "")
    return 0


def cmd_described(args):
    name = described(args.app, args.description)
    if name is None:
        return 1
    print(name)
    return 0


def cmd_all_described(args):
    names = [attribute(node, Atspi.Accessible.get_name) for node in nodes(args.app)
             if attribute(node, Atspi.Accessible.get_description) == args.description
             and is_showing(node)]
    for name in names:
        print(name)
    return 0 if names else 1


def cmd_column(args):
    node = find_showing(args.app, args.name)
    if node is None:
        return not_showing(args.name)
    left = screen_extents(node)[0]
    column = [(screen_extents(label)[1], label.get_name())
              for label, _ in walk(node.get_parent())
              if label.get_role() == Atspi.Role.LABEL and is_showing(label)
              and screen_extents(label)[0] == left]
    for _, name in sorted(column):
        print(name)
    return 0


def has_state(node, state):
    try:
        return node.get_state_set().contains(state)
    except GLib.Error:
        return False


def focused_name(app_name):
    """The innermost focused element: a screen that hands its focus on to a control of its own
    reports the focus too, and comes first in the tree."""
    name = None
    for node in nodes(app_name):
        if has_state(node, Atspi.StateType.FOCUSED) and is_showing(node) \
                and not is_stale_current_cell(node):
            name = attribute(node, Atspi.Accessible.get_name)
    return name


def is_stale_current_cell(node):
    """Qt marks a table's current cell focused whether or not the table has the keys: the cell
    has them only while its table does."""
    try:
        if node.get_role() not in (Atspi.Role.TABLE_CELL, Atspi.Role.LIST_ITEM):
            return False
        parent = node.get_parent()
    except GLib.Error:
        return False
    return parent is not None and not has_state(parent, Atspi.StateType.FOCUSED)


def cmd_focused(args):
    seen = [None]

    def probe():
        seen[0] = focused_name(args.app)
        return seen[0] is not None

    status = wait_for(args, probe, lambda: "nothing showing has the keyboard focus")
    if status == 0:
        print(seen[0])
    return status


def cmd_wait_focused(args):
    seen = [None]

    def probe():
        seen[0] = focused_name(args.app)
        return seen[0] == args.name

    return wait_for(args, probe,
                    lambda: f"the focus is on {seen[0]!r}, expected {args.name!r}")


def cmd_unnamed_focusable(args):
    found = []
    for node in nodes(args.app):
        if (has_state(node, Atspi.StateType.FOCUSABLE) and is_showing(node)
                and not (attribute(node, Atspi.Accessible.get_name) or "").strip()):
            role = attribute(node, Atspi.Accessible.get_role_name)
            try:
                place = "%s,%s %sx%s" % screen_extents(node)
            except GLib.Error:
                place = "?"
            found.append(f"{role} at {place}")
    for line in found:
        print(line)
    return 1 if found else 0


def cmd_dump(args):
    app = find_app(args.app)
    if app is None:
        print(f"atspi_query: no program called {args.app!r} on the accessibility bus",
              file=sys.stderr)
        return 1
    for node, depth in walk(app):
        try:
            line = f"{node.get_name()!r} [{node.get_role_name()}]"
            description = node.get_description()
            line += f" described {description!r}" if description else ""
            line += " showing" if is_showing(node) else ""
            if node.get_role() != Atspi.Role.APPLICATION:
                line += " %s,%s %sx%s" % screen_extents(node)
            text = field_text(node)
            line += f" holds {text!r}" if text is not None else ""
        except GLib.Error as error:
            line = f"<{error.message}>"
        print("  " * depth + line)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app", default="raqim", help="application name (default raqim)")
    parser.add_argument("--pid", type=int, help="stop waiting once this process has ended")
    commands = parser.add_subparsers(dest="command", required=True)

    def command(name, run, *arguments, timeout=False):
        sub = commands.add_parser(name)
        for argument in arguments:
            sub.add_argument(argument)
        if timeout:
            sub.add_argument("--timeout", type=float, default=60.0)
        sub.set_defaults(run=run)
        return sub

    command("wait", cmd_wait, "name", timeout=True)
    command("wait-text", cmd_wait_text, "text", timeout=True)
    command("wait-described", cmd_wait_described, "description", "value", timeout=True)
    command("showing", cmd_showing, "name")
    command("absent", cmd_absent, "name")
    command("centre", cmd_centre, "name")
    command("description", cmd_description, "name")
    command("described", cmd_described, "description")
    command("all-described", cmd_all_described, "description")
    command("column", cmd_column, "name")
    command("focused", cmd_focused, timeout=True)
    command("wait-focused", cmd_wait_focused, "name", timeout=True)
    command("unnamed-focusable", cmd_unnamed_focusable)
    command("dump", cmd_dump)

    args = parser.parse_args()
    try:
        return args.run(args)
    except Ended as ended:
        print(f"atspi_query: the program has ended; {ended}", file=sys.stderr)
        return 1
    except GLib.Error as error:
        print(f"atspi_query: accessibility bus error: {error.message}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
