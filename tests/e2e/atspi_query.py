#!/usr/bin/python3
"""Looks at a running Qt program through the accessibility bus (AT-SPI).

Run with the system interpreter, /usr/bin/python3, which has the `gi` bindings
(Debian packages python3-gi and gir1.2-atspi-2.0).

Sub-commands (NAME is an accessible name, compared exactly):
  wait-name NAME [--timeout S] [--showing]  wait until NAME exists (and is showing)
  showing NAME                             exit 0 if NAME exists and is showing, else 1
  absent NAME                              exit 0 if no accessible is called NAME, else 1
  extents NAME [--window X Y W H]          print the centre "x y" of NAME; with --window,
                                           mapped into the pixels of the X window whose
                                           geometry is given (Qt reports scaled coordinates)
  press NAME                               do the first action of NAME (a button's click)
  dump                                     print the tree

Every sub-command accepts --app APP (default "raqim"); exit status 1 means "no",
2 a usage or bus error.
"""

import argparse
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def pump_events():
    """Lets libatspi handle pending bus signals so that its view of the tree is current."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def find_app(app_name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is None:
            continue
        try:
            if app.get_name() == app_name:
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


def is_showing(node):
    try:
        return node.get_state_set().contains(Atspi.StateType.SHOWING)
    except GLib.Error:
        return False


def find_named(app_name, name):
    """Returns the accessible called name, a showing one first; None when there is none."""
    app = find_app(app_name)
    if app is None:
        return None
    found = None
    for node, _ in walk(app):
        try:
            if node.get_name() != name:
                continue
        except GLib.Error:
            continue
        if is_showing(node):
            return node
        found = found or node
    return found


def top_level(node):
    """The window that holds node: its ancestor whose parent is the application."""
    while True:
        parent = node.get_parent()
        if parent is None or parent.get_role() == Atspi.Role.APPLICATION:
            return node
        node = parent


def screen_extents(node):
    rect = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    return rect.x, rect.y, rect.width, rect.height


def cmd_wait_name(args):
    deadline = time.monotonic() + args.timeout
    while True:
        pump_events()
        node = find_named(args.app, args.name)
        if node is not None and (not args.showing or is_showing(node)):
            return 0
        if time.monotonic() >= deadline:
            what = "showing " if args.showing else ""
            print(f"atspi_query: no {what}accessible named {args.name!r} in {args.app!r} "
                  f"after {args.timeout:g} s", file=sys.stderr)
            return 1
        time.sleep(0.25)


def cmd_showing(args):
    node = find_named(args.app, args.name)
    if node is None:
        print(f"{args.name}: absent")
        return 1
    showing = is_showing(node)
    print(f"{args.name}: {'showing' if showing else 'not showing'}")
    return 0 if showing else 1


def cmd_absent(args):
    return 0 if find_named(args.app, args.name) is None else 1


def cmd_extents(args):
    node = find_named(args.app, args.name)
    if node is None:
        print(f"atspi_query: no accessible named {args.name!r}", file=sys.stderr)
        return 1
    x, y, width, height = screen_extents(node)
    if width <= 0 or height <= 0:
        print(f"atspi_query: {args.name!r} has no area ({width}x{height})", file=sys.stderr)
        return 1
    centre_x, centre_y = x + width / 2.0, y + height / 2.0
    if args.window:
        win_x, win_y, win_width, win_height = args.window
        top_x, top_y, top_width, top_height = screen_extents(top_level(node))
        if top_width <= 0 or top_height <= 0:
            print("atspi_query: the window has no area", file=sys.stderr)
            return 1
        centre_x = win_x + (centre_x - top_x) * win_width / top_width
        centre_y = win_y + (centre_y - top_y) * win_height / top_height
    print(f"{round(centre_x)} {round(centre_y)}")
    return 0


def cmd_press(args):
    node = find_named(args.app, args.name)
    if node is None:
        print(f"atspi_query: no accessible named {args.name!r}", file=sys.stderr)
        return 1
    return 0 if Atspi.Action.do_action(node, 0) else 1


def cmd_described(args):
    """Prints the name of the showing accessible whose description is the given text."""
    app = find_app(args.app)
    if app is None:
        return 1
    for node, _ in walk(app):
        try:
            if node.get_description() == args.name and is_showing(node):
                print(node.get_name())
                return 0
        except GLib.Error:
            continue
    return 1


def cmd_dump(args):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is None or (args.app and app.get_name() != args.app):
            continue
        app.clear_cache()
        for node, depth in walk(app):
            try:
                line = f"{node.get_name()!r} [{node.get_role_name()}]"
                line += " showing" if is_showing(node) else ""
                if node.get_role() != Atspi.Role.APPLICATION:
                    line += " %s,%s %sx%s" % screen_extents(node)
            except GLib.Error as error:
                line = f"<{error.message}>"
            print("  " * depth + line)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app", default="raqim", help="application name (default raqim)")
    commands = parser.add_subparsers(dest="command", required=True)

    wait = commands.add_parser("wait-name")
    wait.add_argument("name")
    wait.add_argument("--timeout", type=float, default=30.0)
    wait.add_argument("--showing", action="store_true")
    wait.set_defaults(run=cmd_wait_name)

    for command, run in (("showing", cmd_showing), ("absent", cmd_absent),
                         ("press", cmd_press), ("described", cmd_described)):
        sub = commands.add_parser(command)
        sub.add_argument("name")
        sub.set_defaults(run=run)

    extents = commands.add_parser("extents")
    extents.add_argument("name")
    extents.add_argument("--window", type=int, nargs=4, metavar=("X", "Y", "W", "H"))
    extents.set_defaults(run=cmd_extents)

    dump = commands.add_parser("dump")
    dump.set_defaults(run=cmd_dump)

    args = parser.parse_args()
    try:
        return args.run(args)
    except GLib.Error as error:
        print(f"atspi_query: accessibility bus error: {error.message}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
