#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the backgrounds of the dictation speed chooser and the passage chooser.

Every drawn button lies exactly under its screen's hot spot (twips / 15 = pixels), so the
rectangles below are the screens' own positions. The look is the one of the records screens,
whose drawing helpers are shared. Run from the repository's top folder:
    python3 tools/artwork/draw_dictation_screens.py
"""

from pathlib import Path

from draw_records_screens import (exit_button, navy_column, panel, ribbon, screen_start, text,
                                  twips)

ARTWORK = Path(__file__).resolve().parents[2] / "src" / "gui" / "dictation" / "artwork"


def speed_badge(cx, cy, r, chevrons):
    """One, two or three chevrons pointing the way Arabic reads: the faster, the more."""
    out = [f'<circle cx="{cx:g}" cy="{cy + 2:g}" r="{r:g}" fill="#000050" fill-opacity="0.25"/>',
           f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="url(#gBadge)" stroke="#FFFFFF" '
           f'stroke-opacity="0.9" stroke-width="1.5"/>']
    step = r * 0.36
    first = cx + (chevrons - 1) * step / 2
    for i in range(chevrons):
        x = first - i * step
        h = r * 0.42
        out.append(f'<path d="M {x + h * 0.55:g} {cy - h:g} L {x - h * 0.45:g} {cy:g} '
                   f'L {x + h * 0.55:g} {cy + h:g}" fill="none" stroke="#FFFFFF" '
                   f'stroke-width="{r * 0.16:g}" stroke-linecap="round" stroke-linejoin="round"/>')
    return "\n".join(out)


def speed_button(x, y, w, h, caption, note, chevrons):
    r = 14
    cx, cy = x + w - h / 2 - 4, y + h / 2
    middle = (x + w - h) / 2 + x / 2
    return "\n".join([
        "<g>",
        f'<rect x="{x:g}" y="{y + 3:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="#000060" fill-opacity="0.30"/>',
        f'<rect x="{x + 0.75:g}" y="{y + 0.75:g}" width="{w - 1.5:g}" height="{h - 1.5:g}" rx="{r}" '
        f'fill="url(#gBtn)" stroke="#3A3A9E" stroke-width="1.5"/>',
        f'<rect x="{x + 3:g}" y="{y + 3:g}" width="{w - 6:g}" height="{h - 6:g}" rx="{r - 2.5}" '
        f'fill="none" stroke="#FFFFFF" stroke-opacity="0.75" stroke-width="1"/>',
        speed_badge(cx, cy, h / 2 - 12, chevrons),
        text(middle, y + h * 0.50, caption, 28),
        f'<rect x="{middle - 60:g}" y="{y + h * 0.60:g}" width="120" height="1.5" rx="0.75" fill="#8C8CE0"/>',
        text(middle, y + h * 0.84, note, 16, "#3A3A9E"),
        "</g>",
    ])


def headphones(cx, cy, s):
    return "\n".join([
        f'<g fill="none" stroke="#FFFFFF" stroke-linecap="round" stroke-width="{5 * s:g}">',
        f'<path d="M {cx - 30 * s:g} {cy + 6 * s:g} L {cx - 30 * s:g} {cy - 4 * s:g} '
        f'A {30 * s:g} {30 * s:g} 0 0 1 {cx + 30 * s:g} {cy - 4 * s:g} L {cx + 30 * s:g} {cy + 6 * s:g}"/>',
        "</g>",
        f'<rect x="{cx - 38 * s:g}" y="{cy:g}" width="{16 * s:g}" height="{28 * s:g}" rx="{6 * s:g}" '
        f'fill="#FFD200" stroke="#FFFFFF" stroke-width="{1.5 * s:g}"/>',
        f'<rect x="{cx + 22 * s:g}" y="{cy:g}" width="{16 * s:g}" height="{28 * s:g}" rx="{6 * s:g}" '
        f'fill="#FFD200" stroke="#FFFFFF" stroke-width="{1.5 * s:g}"/>',
    ])


def sound_bars(cx, cy, s):
    """A row of level bars, as a player shows while it sounds."""
    heights = [10, 22, 34, 18, 28, 14, 24]
    out = []
    width, gap = 7 * s, 5 * s
    left = cx - (len(heights) * width + (len(heights) - 1) * gap) / 2
    for i, h in enumerate(heights):
        x = left + i * (width + gap)
        out.append(f'<rect x="{x:g}" y="{cy - h * s / 2:g}" width="{width:g}" height="{h * s:g}" '
                   f'rx="{width / 2:g}" fill="{"#FFD200" if i % 2 else "#FFFFFF"}" fill-opacity="0.9"/>')
    return "\n".join(out)


def page_icon(cx, cy, s):
    w, h = 56 * s, 72 * s
    x, y = cx - w / 2, cy - h / 2
    out = [f'<rect x="{x + 3:g}" y="{y + 4:g}" width="{w:g}" height="{h:g}" rx="{5 * s:g}" fill="#000040" fill-opacity="0.35"/>',
           f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{5 * s:g}" fill="url(#gPanel)" '
           f'stroke="#C0C0FF" stroke-width="1.5"/>']
    for i in range(6):
        lw = w - 16 * s - (18 * s if i == 5 else (6 * s if i % 2 else 0))
        out.append(f'<rect x="{x + w - 8 * s - lw:g}" y="{y + (12 + i * 10) * s:g}" width="{lw:g}" '
                   f'height="{3 * s:g}" rx="{1.5 * s:g}" fill="{"#C00000" if i == 0 else "#6C6CC0"}"/>')
    return "\n".join(out)


def side_column(x, y, w, h, icon, caption_lines):
    out = [navy_column(x, y, w, h), icon]
    for i, line in enumerate(caption_lines):
        out.append(text(x + w / 2, y + h - 52 + i * 24, line, 16, "#FFFFFF"))
    return "\n".join(out)


def speed_chooser():
    out = screen_start()
    out.append(ribbon(60, 24, 680, 116, "", 0))
    out.append(text(400, 78, "اختبارات الإملاء", 36, "#FFFFFF"))
    out.append(text(400, 118, "اختر سرعة القراءة الصوتية، ثم القطعة", 18, "#D6D6FF"))
    out.append(speed_button(*twips(480, 2640, 9150, 1320), "الاختبار الأول", "قراءة بطيئة", 1))
    out.append(speed_button(*twips(480, 4200, 9135, 1425), "الاختبار الثاني", "قراءة متوسطة", 2))
    out.append(speed_button(*twips(480, 5880, 9135, 1320), "الاختبار الثالث", "قراءة سريعة", 3))
    column = [headphones(718, 250, 1.0), sound_bars(718, 330, 1.0)]
    out.append(side_column(658, 176, 120, 304, "\n".join(column), ["استمع", "واكتب"]))
    # The quiet strip behind the hover text at the bottom centre is drawn by the screen, only
    # while there is a tip on it.
    out.append(exit_button(*twips(9120, 7920, 2445, 525)))
    out.append("</svg>")
    return "\n".join(out)


def passage_chooser():
    out = screen_start()
    out.append(ribbon(60, 24, 680, 104, "", 0))
    out.append(text(400, 74, "اختر القطعة", 34, "#FFFFFF"))
    out.append(text(400, 110, "تبدأ القراءة الصوتية مع أول حرف تكتبه", 18, "#D6D6FF"))
    # The light panel the eight buttons stand on.
    out.append(panel(36, 150, 600, 352))
    out.append('<rect x="335" y="170" width="2" height="312" rx="1" fill="#C0C0FF"/>')
    out.append(side_column(658, 150, 120, 352, page_icon(718, 270, 1.5), ["ثماني", "قطع"]))
    out.append(exit_button(*twips(9120, 7920, 2415, 615)))
    out.append("</svg>")
    return "\n".join(out)


if __name__ == "__main__":
    (ARTWORK / "dictationspeed.svg").write_text(speed_chooser() + "\n", encoding="utf-8")
    (ARTWORK / "passagechooser.svg").write_text(passage_chooser() + "\n", encoding="utf-8")
