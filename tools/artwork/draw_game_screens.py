#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the backgrounds of the game's level chooser and of the game itself.

The drawn buttons lie exactly under the screens' hot spots (twips / 15 = pixels); the game's
lanes stand under its four word slots and its red line is the loss line. The shapes and colours
are those of the other screens (tools/artwork/draw_records_screens.py). Run from the repository's top
folder:
    python3 tools/artwork/draw_game_screens.py
"""

from pathlib import Path

from draw_records_screens import (exit_button, panel, ribbon, screen_start, text, twips)

ARTWORK = Path(__file__).resolve().parents[2] / "src" / "gui" / "game" / "artwork"

ORDINALS = ["الأول", "الثاني", "الثالث", "الرابع", "الخامس", "السادس"]
ARABIC_DIGITS = "١٢٣٤٥٦"
CONTENTS = ["حروف وأرقام ورموز", "حرفان معًا", "كلمات من ثلاثة أحرف", "مقاطع من أربعة أحرف",
            "مقاطع من خمسة أحرف", "كلمات كاملة طويلة"]
# Level 1 at the top right, level 2 at the top left, then 3 and 4, then 5 and 6.
LEVEL_BUTTONS = [(5160, 2160, 4455, 1335), (480, 2160, 4455, 1335), (5160, 4080, 4455, 1335),
                 (360, 4080, 4455, 1335), (5160, 6000, 4455, 1335), (360, 6000, 4455, 1335)]

# The game's slots, right to left: the left edges of their 1140-twip boxes.
SLOT_LEFTS = [9480, 7320, 5160, 3000]
LOSS_LINE = 7800 / 15
WORDS_TOP = 2040 / 15


def level_button(x, y, w, h, level):
    badge_r = h / 2 - 14
    cx, cy = x + w - 14 - badge_r, y + h / 2
    body_right = cx - badge_r - 8
    middle = (x + 12 + body_right) / 2
    return "\n".join([
        "<g>",
        f'<rect x="{x:g}" y="{y + 4:g}" width="{w:g}" height="{h:g}" rx="18" fill="#000060" fill-opacity="0.30"/>',
        f'<rect x="{x + 0.75:g}" y="{y + 0.75:g}" width="{w - 1.5:g}" height="{h - 1.5:g}" rx="18" '
        f'fill="url(#gBtn)" stroke="#3A3A9E" stroke-width="1.5"/>',
        f'<rect x="{x + 3.5:g}" y="{y + 3.5:g}" width="{w - 7:g}" height="{h - 7:g}" rx="15" '
        f'fill="none" stroke="#FFFFFF" stroke-opacity="0.75" stroke-width="1"/>',
        f'<circle cx="{cx:g}" cy="{cy + 2:g}" r="{badge_r:g}" fill="#000050" fill-opacity="0.25"/>',
        f'<circle cx="{cx:g}" cy="{cy:g}" r="{badge_r:g}" fill="url(#gBadge)" stroke="#FFFFFF" '
        f'stroke-opacity="0.9" stroke-width="2"/>',
        text(cx, cy + 11, ARABIC_DIGITS[level - 1], 30, "#FFFFFF"),
        text(middle, y + 38, "المستوى " + ORDINALS[level - 1], 22),
        f'<rect x="{middle - 70:g}" y="{y + 49:g}" width="140" height="1.5" rx="0.75" fill="#8A8AD8"/>',
        text(middle, y + 71, CONTENTS[level - 1], 14, "#3A3A9E"),
        "</g>",
    ])


def chooser():
    out = screen_start()
    out.append(ribbon(180, 22, 440, 64, "ألعاب", 30))
    out.append(text(400, 118, "اختر مستوى اللعبة: تسقط الكلمات فاكتبها قبل أن تبلغ الخط الأحمر",
                    15, "#FFFFFF"))
    for level, button in enumerate(LEVEL_BUTTONS, start=1):
        out.append(level_button(*twips(*button), level))
    # A note beside the exit button on how the game grows faster.
    out.append('<rect x="24" y="524" width="560" height="50" rx="14" fill="#FFFFFF" '
               'fill-opacity="0.18" stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="1"/>')
    out.append(text(304, 555, "كلما التقطت كلمات أكثر زادت سرعة اللعبة ومُنحت أخطاء إضافية",
                    14, "#FFFFFF"))
    out.append(exit_button(*twips(9120, 7920, 2415, 615)))
    out.append("</svg>")
    return "\n".join(out)


def space_bar_key(x, y, w, h):
    return "\n".join([
        f'<rect x="{x:g}" y="{y + 3:g}" width="{w:g}" height="{h:g}" rx="7" fill="#000040" fill-opacity="0.3"/>',
        f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="7" fill="url(#gBtn)" '
        f'stroke="#3A3A9E" stroke-width="1.5"/>',
        f'<rect x="{x + w / 2 - 18:g}" y="{y + h / 2 - 1.5:g}" width="36" height="3" rx="1.5" fill="#3A3A9E"/>',
    ])


def game():
    out = screen_start()
    out.append(ribbon(456, 8, 330, 50, "الكلمات المتساقطة", 24))
    # The play panel, with a lane under each slot and the red loss line near its bottom.
    out.append(panel(16, 64, 768, 464))
    for left in SLOT_LEFTS:
        centre = (left + 570) / 15
        out.append(f'<rect x="{centre - 66:g}" y="{WORDS_TOP - 16:g}" width="132" '
                   f'height="{LOSS_LINE - WORDS_TOP + 16:g}" rx="12" fill="#DCDCFA" fill-opacity="0.55"/>')
        out.append(f'<rect x="{centre - 66:g}" y="{WORDS_TOP - 16:g}" width="132" height="4" rx="2" '
                   f'fill="#9A9AE0" fill-opacity="0.7"/>')
    out.append(f'<rect x="17" y="{LOSS_LINE:g}" width="766" height="7" fill="#FFD6D6"/>')
    out.append(f'<line x1="17" y1="{LOSS_LINE:g}" x2="783" y2="{LOSS_LINE:g}" stroke="#C00000" '
               f'stroke-width="2" stroke-dasharray="10 5"/>')
    # How to play, in the free column on the left.
    out.append('<rect x="30" y="150" width="126" height="190" rx="14" fill="url(#gNavy)" '
               'fill-opacity="0.92" stroke="#00003A" stroke-width="1"/>')
    out.append(text(93, 182, "اكتب الكلمة", 14, "#FFFFFF"))
    out.append(text(93, 206, "كما تراها", 14, "#FFFFFF"))
    out.append(text(93, 240, "ثم اضغط", 14, "#FFFF80"))
    out.append(text(93, 264, "مسطرة المسافة", 14, "#FFFF80"))
    out.append(space_bar_key(46, 288, 94, 26))
    out.append(exit_button(*twips(360, 8040, 2415, 495)))
    out.append("</svg>")
    return "\n".join(out)


if __name__ == "__main__":
    (ARTWORK / "gamelevels.svg").write_text(chooser() + "\n", encoding="utf-8")
    (ARTWORK / "game.svg").write_text(game() + "\n", encoding="utf-8")
