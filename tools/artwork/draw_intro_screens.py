#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the backgrounds of the keyboard parts screen and the finger screen.

The keyboard itself and the hands are not part of these pictures: the keyboard is drawn by the
screen from its own key list (so that the names under the pointer always match the keys drawn),
and the hands are the typing screens' hands picture. The buttons lie exactly under the screens'
hot spots (twips / 15 = pixels). Run from the repository's top folder:
    python3 tools/artwork/draw_intro_screens.py
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from draw_records_screens import (  # noqa: E402
    exit_button, navy_column, panel, screen_start, text, twips)

ARTWORK = Path(__file__).resolve().parents[2] / "src" / "gui" / "intro" / "artwork"


def white_bar(x, y, w, h):
    """A white bar that a screen's label is written on."""
    return "\n".join([
        f'<rect x="{x:g}" y="{y + 3:g}" width="{w:g}" height="{h:g}" rx="12" fill="#000060" fill-opacity="0.25"/>',
        f'<rect x="{x + 0.75:g}" y="{y + 0.75:g}" width="{w - 1.5:g}" height="{h - 1.5:g}" rx="12" '
        f'fill="#FFFFFF" stroke="#3A3A9E" stroke-width="1.5"/>',
        f'<rect x="{x + 3:g}" y="{y + 3:g}" width="{w - 6:g}" height="{h - 6:g}" rx="9.5" fill="none" '
        f'stroke="#C0C0FF" stroke-opacity="0.8" stroke-width="1"/>',
    ])


def next_button(x, y, w, h):
    """The green "next" button; in a right-to-left screen next points to the left."""
    size = min(22, h * 0.58)
    cx, cy = x + 22, y + h / 2
    return "\n".join([
        "<g>",
        f'<rect x="{x:g}" y="{y + 3:g}" width="{w:g}" height="{h:g}" rx="12" fill="#002000" fill-opacity="0.35"/>',
        f'<rect x="{x + 0.75:g}" y="{y + 0.75:g}" width="{w - 1.5:g}" height="{h - 1.5:g}" rx="12" '
        f'fill="url(#gNext)" stroke="#0A4A0A" stroke-width="1.5"/>',
        f'<rect x="{x + 3:g}" y="{y + 3:g}" width="{w - 6:g}" height="{h - 6:g}" rx="9.5" fill="none" '
        f'stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="1"/>',
        f'<g fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round">'
        f'<path d="M {cx + 9:g} {cy:g} L {cx - 8:g} {cy:g} M {cx - 2:g} {cy - 6:g} L {cx - 8:g} {cy:g} '
        f'L {cx - 2:g} {cy + 6:g}"/></g>',
        f'<text x="{x + w / 2 + 10:g}" y="{y + h / 2 + 0.35 * size:g}" font-family="Noto Kufi Arabic" '
        f'font-weight="bold" font-size="{size:g}" fill="#FFFFFF" text-anchor="middle">التالي</text>',
        "</g>",
    ])


def pointer_icon(cx, top, scale=1.0):
    """A mouse pointer, the sign for "move the mouse over it"."""
    s = scale
    points = [(0, 0), (0, 30), (8, 23), (13.5, 35), (19, 32.5), (13.5, 21), (24, 21)]
    path = " ".join(f"{'M' if i == 0 else 'L'} {cx - 8 * s + x * s:g} {top + y * s:g}"
                    for i, (x, y) in enumerate(points)) + " Z"
    return (f'<path d="{path}" fill="#FFFFFF" stroke="#000050" stroke-width="{1.5 * s:g}" '
            f'stroke-linejoin="round"/>')


def hint_column(x, y, w, h, lines):
    """The navy column beside the picture that tells what to do with the mouse."""
    out = [navy_column(x, y, w, h)]
    cx = x + w / 2
    out.append(f'<circle cx="{cx:g}" cy="{y + 52:g}" r="30" fill="#FFFFFF" fill-opacity="0.12"/>')
    out.append(pointer_icon(cx, y + 32, 1.2))
    baseline = y + 120
    for line in lines:
        out.append(text(cx, baseline, line, 15, "#FFFFFF"))
        baseline += 27
    return "\n".join(out)


NEXT_GRADIENT = """<defs>
<linearGradient id="gNext" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#5BC85B"/><stop offset="0.5" stop-color="#1E9A1E"/><stop offset="1" stop-color="#0E780E"/>
</linearGradient>
</defs>"""


def keyboard_parts():
    out = screen_start()
    out.append(NEXT_GRADIENT)
    out.append(hint_column(16, 40, 174, 448, [
        "حرّك المؤشر", "فوق أي جزء", "من لوحة المفاتيح", "لتعرف اسمه", "بالعربية", "والإنجليزية"]))
    # The title bar and the bar the two names of the part under the pointer are written on.
    out.append(white_bar(206, 40, 531, 56))
    out.append(white_bar(206, 116, 531, 132))
    out.append('<rect x="286" y="181" width="371" height="2" rx="1" fill="#C0C0FF"/>')
    # The stage the keyboard stands on.
    out.append(panel(196, 316, 551, 172, 0.35))
    # Drawn a little shorter than its hot spot, clear of the layout badge in the corner below.
    x, y, w, h = twips(480, 7920, 2415, 615)
    out.append(next_button(x, y, w, h - 4))
    out.append(exit_button(*twips(9120, 7920, 2535, 615)))
    out.append("</svg>")
    return "\n".join(out)


def fingers():
    out = screen_start()
    out.append(hint_column(16, 72, 174, 338, [
        "ضع المؤشر", "على أي إصبع", "لتعرف الحروف", "التي يكتبها"]))
    # Title and key list bars, centred on their labels.
    out.append(white_bar(215.5, 72, 500, 52))
    out.append(white_bar(215.5, 148, 500, 52))
    # The panel the two hands are shown on.
    out.append(panel(278, 244, 388, 166, 0.6))
    out.append(exit_button(*twips(360, 7920, 2415, 495)))
    out.append("</svg>")
    return "\n".join(out)


if __name__ == "__main__":
    ARTWORK.mkdir(parents=True, exist_ok=True)
    (ARTWORK / "keyboardparts.svg").write_text(keyboard_parts() + "\n", encoding="utf-8")
    (ARTWORK / "fingers.svg").write_text(fingers() + "\n", encoding="utf-8")
