#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the backgrounds of the sign-in screen, the Arabic section hub and the student report.

Every drawn button lies exactly under its screen's hot spot (twips / 15 = pixels), so the
rectangles below are the screens' own positions. Run from the repository's top folder:
    python3 tools/artwork/draw_records_screens.py
"""

from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src" / "gui"
FONT = "Noto Kufi Arabic"

DEFS = """<defs>
<linearGradient id="gScreen" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#9898FF"/><stop offset="0.55" stop-color="#8080FF"/><stop offset="1" stop-color="#6C6CF2"/>
</linearGradient>
<linearGradient id="gNavy" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#2E2EB4"/><stop offset="1" stop-color="#000080"/>
</linearGradient>
<linearGradient id="gBtn" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#EEEEFF"/><stop offset="0.5" stop-color="#CACAFF"/><stop offset="1" stop-color="#B2B2F6"/>
</linearGradient>
<linearGradient id="gExit" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#EC5A5A"/><stop offset="0.5" stop-color="#C80E0E"/><stop offset="1" stop-color="#A00000"/>
</linearGradient>
<linearGradient id="gBadge" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#3A3AC0"/><stop offset="1" stop-color="#000080"/>
</linearGradient>
<linearGradient id="gPanel" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#ECECFF"/>
</linearGradient>
</defs>"""


def twips(left, top, width, height):
    return left / 15, top / 15, width / 15, height / 15


def screen_start():
    return [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        'width="800" height="600" viewBox="0 0 800 600">',
        DEFS,
        '<rect x="0" y="0" width="800" height="600" fill="url(#gScreen)"/>',
        '<path d="M 0 0 L 330 0 L 0 420 Z" fill="#FFFFFF" fill-opacity="0.07"/>',
        '<path d="M 800 600 L 520 600 L 800 250 Z" fill="#000080" fill-opacity="0.06"/>',
        '<rect x="0.5" y="0.5" width="799" height="599" fill="none" stroke="#2A2AA0" stroke-width="1"/>',
        '<rect x="1.5" y="1.5" width="797" height="597" fill="none" stroke="#FFFFFF" '
        'stroke-opacity="0.25" stroke-width="1"/>',
    ]


def text(x, baseline, caption, size, fill="#000080", anchor="middle", opacity=None):
    extra = f' fill-opacity="{opacity}"' if opacity is not None else ""
    return (f'<text x="{x:g}" y="{baseline:g}" font-family="{FONT}" font-weight="bold" '
            f'font-size="{size:g}" fill="{fill}"{extra} text-anchor="{anchor}">{caption}</text>')


def centred_text(x, y, w, h, caption, size, fill="#000080"):
    # The baseline sits about a third of an em below the middle, which centres Arabic captions.
    return text(x + w / 2, y + h / 2 + 0.35 * size, caption, size, fill)


def light_button(x, y, w, h, caption, size, badge=None):
    r = min(14, h / 2)
    out = [
        "<g>",
        f'<rect x="{x:g}" y="{y + 3:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="#000060" fill-opacity="0.30"/>',
        f'<rect x="{x + 0.75:g}" y="{y + 0.75:g}" width="{w - 1.5:g}" height="{h - 1.5:g}" rx="{r:g}" '
        f'fill="url(#gBtn)" stroke="#3A3A9E" stroke-width="1.5"/>',
        f'<rect x="{x + 3:g}" y="{y + 3:g}" width="{w - 6:g}" height="{h - 6:g}" rx="{max(r - 2.5, 1):g}" '
        f'fill="none" stroke="#FFFFFF" stroke-opacity="0.75" stroke-width="1"/>',
    ]
    if badge:
        cx, cy, radius = x + w - h / 2 - 4, y + h / 2, h / 2 - 8
        out += [
            f'<circle cx="{cx:g}" cy="{cy + 1.5:g}" r="{radius:g}" fill="#000050" fill-opacity="0.25"/>',
            f'<circle cx="{cx:g}" cy="{cy:g}" r="{radius:g}" fill="url(#gBadge)" stroke="#FFFFFF" '
            f'stroke-opacity="0.9" stroke-width="1.5"/>',
            badge(cx, cy, radius),
        ]
        out.append(centred_text(x, y, w - h, h, caption, size))
    else:
        out.append(centred_text(x, y, w, h, caption, size))
    out.append("</g>")
    return "\n".join(out)


def exit_button(x, y, w, h):
    size = min(22, h * 0.62)
    return "\n".join([
        "<g>",
        f'<rect x="{x:g}" y="{y + 3:g}" width="{w:g}" height="{h:g}" rx="12" fill="#300000" fill-opacity="0.35"/>',
        f'<rect x="{x + 0.75:g}" y="{y + 0.75:g}" width="{w - 1.5:g}" height="{h - 1.5:g}" rx="12" '
        f'fill="url(#gExit)" stroke="#6A0000" stroke-width="1.5"/>',
        f'<rect x="{x + 3:g}" y="{y + 3:g}" width="{w - 6:g}" height="{h - 6:g}" rx="9.5" fill="none" '
        f'stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="1"/>',
        exit_arrow(x + w - 22, y + h / 2, h),
        centred_text(x, y, w - 14, h, "خروج", size, "#FFFFFF"),
        "</g>",
    ])


def exit_arrow(cx, cy, h):
    s = min(1.0, h / 40)
    top, bottom = cy - 9 * s, cy + 9 * s
    return (f'<g fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" '
            f'stroke-linejoin="round" stroke-opacity="0.95">'
            f'<path d="M {cx:g} {top:g} L {cx + 6 * s:g} {top:g} L {cx + 6 * s:g} {bottom:g} L {cx:g} {bottom:g}"/>'
            f'<path d="M {cx + 1:g} {cy:g} L {cx - 11 * s:g} {cy:g} M {cx - 7 * s:g} {cy - 4.5 * s:g} '
            f'L {cx - 11.5 * s:g} {cy:g} L {cx - 7 * s:g} {cy + 4.5 * s:g}"/></g>')


def ribbon(x, y, w, h, caption, size):
    return "\n".join([
        f'<rect x="{x:g}" y="{y + 3:g}" width="{w:g}" height="{h:g}" rx="14" fill="#000040" fill-opacity="0.35"/>',
        f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="14" fill="url(#gNavy)" stroke="#00003A" stroke-width="1.5"/>',
        f'<rect x="{x + 4:g}" y="{y + 4:g}" width="{w - 8:g}" height="{h - 8:g}" rx="10" fill="none" '
        f'stroke="#C0C0FF" stroke-opacity="0.45" stroke-width="1"/>',
        f'<rect x="{x + 6:g}" y="{y + 6:g}" width="{w - 12:g}" height="{(h - 12) * 0.42:g}" rx="8" '
        f'fill="#FFFFFF" fill-opacity="0.07"/>',
        centred_text(x, y, w, h, caption, size, "#FFFFFF") if caption else "",
    ])


def panel(x, y, w, h, opacity=1.0):
    return "\n".join([
        f'<rect x="{x:g}" y="{y + 3:g}" width="{w:g}" height="{h:g}" rx="16" fill="#000060" '
        f'fill-opacity="{0.25 * opacity:g}"/>',
        f'<rect x="{x + 0.75:g}" y="{y + 0.75:g}" width="{w - 1.5:g}" height="{h - 1.5:g}" rx="16" '
        f'fill="url(#gPanel)" fill-opacity="{opacity:g}" stroke="#3A3A9E" stroke-width="1.5"/>',
    ])


def navy_column(x, y, w, h):
    return "\n".join([
        f'<rect x="{x:g}" y="{y + 3:g}" width="{w:g}" height="{h:g}" rx="14" fill="#000040" fill-opacity="0.3"/>',
        f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="14" fill="url(#gNavy)" '
        f'stroke="#00003A" stroke-width="1.5"/>',
        f'<rect x="{x + 3:g}" y="{y + 3:g}" width="{w - 6:g}" height="{h - 6:g}" rx="11" fill="none" '
        f'stroke="#C0C0FF" stroke-opacity="0.35" stroke-width="1"/>',
    ])


LESSON_NAMES = ["الأول", "الثاني", "الثالث", "الرابع", "الخامس", "السادس", "السابع", "الثامن",
                "التاسع", "العاشر", "الحادي عشر", "الثاني عشر", "الثالث عشر", "الرابع عشر"]


def person_badge(cx, cy, r):
    s = r / 17
    return (f'<g fill="#FFFFFF"><circle cx="{cx:g}" cy="{cy - 5 * s:g}" r="{5.5 * s:g}"/>'
            f'<path d="M {cx - 10 * s:g} {cy + 11 * s:g} C {cx - 10 * s:g} {cy + 1 * s:g} '
            f'{cx + 10 * s:g} {cy + 1 * s:g} {cx + 10 * s:g} {cy + 11 * s:g} Z"/></g>')


def visitor_badge(cx, cy, r):
    s = r / 17
    return (f'<g fill="none" stroke="#FFFFFF" stroke-width="{2.2 * s:g}" stroke-linecap="round">'
            f'<circle cx="{cx:g}" cy="{cy:g}" r="{10 * s:g}"/>'
            f'<path d="M {cx - 10 * s:g} {cy:g} L {cx + 10 * s:g} {cy:g} M {cx:g} {cy - 10 * s:g} '
            f'C {cx - 6 * s:g} {cy - 4 * s:g} {cx - 6 * s:g} {cy + 4 * s:g} {cx:g} {cy + 10 * s:g} '
            f'M {cx:g} {cy - 10 * s:g} C {cx + 6 * s:g} {cy - 4 * s:g} {cx + 6 * s:g} {cy + 4 * s:g} '
            f'{cx:g} {cy + 10 * s:g}"/></g>')


def sign_in():
    out = screen_start()
    out.append(ribbon(60, 26, 680, 96, "", 0))
    out.append(text(400, 78, "راقم", 40, "#FFFFFF"))
    out.append(text(400, 110, "كيف تريد أن تتدرّب؟", 20, "#D6D6FF"))
    out.append(light_button(*twips(480, 3000, 9135, 1335), "متدرّب مسجّل", 28, person_badge))
    out.append(text(320, 278, "يُحفظ تقدّمك باسمك", 15, "#3A3A9E"))
    out.append(light_button(*twips(480, 4800, 9135, 1335), "زائر", 28, visitor_badge))
    out.append(text(320, 398, "تنتقل بين الدروس بحرية", 15, "#3A3A9E"))
    # The hint's panel is drawn by the screen, only while there is a hint on it.
    # A row of keys down the free side, the program's sign.
    for index, letter in enumerate(["ر", "ا", "ق", "م"]):
        kx, ky = 690, 186 + index * 72
        out.append(f'<rect x="{kx:g}" y="{ky + 3:g}" width="54" height="54" rx="11" fill="#000040" fill-opacity="0.3"/>')
        out.append(f'<rect x="{kx:g}" y="{ky:g}" width="54" height="54" rx="11" fill="url(#gBtn)" '
                   f'stroke="#3A3A9E" stroke-width="1.5"/>')
        out.append(text(kx + 27, ky + 36, letter, 28, "#C00000" if index == 2 else "#000080"))
    out.append(exit_button(*twips(9120, 7920, 2415, 615)))
    out.append("</svg>")
    return "\n".join(out)


def hub():
    out = screen_start()
    x, y, w, h = twips(600, 240, 5160, 1080)
    out.append(f'<rect x="{x - 6:g}" y="{y - 2:g}" width="{w + 12:g}" height="{h + 4:g}" rx="16" '
               f'fill="#FFFFFF" fill-opacity="0.22" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="1"/>')
    out.append(ribbon(398, 12, 388, 56, "اللغة العربية", 26))
    out.append(navy_column(550, 72, 181, 518))
    tops = [1200, 1725, 2250, 2760, 3255, 3795, 4320, 4860, 5355, 5880, 6375, 6915, 7425, 7890]
    for name, top in zip(LESSON_NAMES, tops):
        out.append(light_button(*twips(8400, top, 2415, 375), "الدرس " + name, 13))
    out.append(light_button(*twips(5640, 1680, 2535, 420), "تمارين", 17))
    out.append(light_button(*twips(3000, 1680, 2370, 450), "اختبارات", 17))
    out.append(light_button(*twips(240, 1680, 2460, 465), "ألعاب", 17))
    out.append(panel(16, 156, 530, 360))
    out.append(text(262, 192, "ضع المؤشر على أحد الدروس لتعرف ما يدرّب عليه", 14, "#6C6CC0"))
    out.append('<rect x="56" y="206" width="412" height="2" rx="1" fill="#C0C0FF"/>')
    out.append(exit_button(*twips(240, 7920, 2475, 465)))
    out.append("</svg>")
    return "\n".join(out)


def report():
    out = screen_start()
    out.append(ribbon(200, 12, 400, 60, "تقارير الطلاب", 28))
    # The search row: the prompt, the name box and the search button are live controls.
    out.append(panel(14, 84, 538, 54, 0.55))
    out.append(navy_column(556, 70, 242, 496))
    grade_tops = [1215, 1740, 2250, 2760, 3285, 3810, 4335, 4860, 5385, 5895, 6435, 6960, 7470, 7965]
    for name, top in zip(LESSON_NAMES, grade_tops):
        out.append(light_button(564, top / 15 - 1, 154, 24, "الدرس " + name, 13))
        out.append(f'<rect x="723" y="{top / 15 - 1:g}" width="71" height="24" rx="6" fill="#000040" '
                   f'fill-opacity="0.45"/>')
    out.append(panel(16, 150, 532, 364))
    out.append(text(282, 196, "درجات اختبارات الاجتياز", 22, "#000080"))
    out.append('<rect x="80" y="210" width="404" height="2" rx="1" fill="#C0C0FF"/>')
    # A grade card, and what the colours of the grades mean.
    out.append('<rect x="210" y="236" width="144" height="176" rx="12" fill="#FFFFFF" stroke="#3A3A9E" stroke-width="1.5"/>')
    out.append('<rect x="210" y="236" width="144" height="34" rx="12" fill="url(#gNavy)"/>')
    out.append('<rect x="210" y="256" width="144" height="14" fill="url(#gNavy)"/>')
    for row in range(5):
        yy = 288 + row * 24
        out.append(f'<rect x="226" y="{yy:g}" width="70" height="8" rx="4" fill="#C0C0FF"/>')
        out.append(f'<rect x="306" y="{yy - 2:g}" width="32" height="12" rx="6" '
                   f'fill="{"#00B000" if row != 2 else "#E0C000"}"/>')
    out.append('<rect x="92" y="436" width="380" height="48" rx="12" fill="url(#gNavy)"/>')
    out.append('<circle cx="446" cy="460" r="8" fill="#00FF00"/>')
    out.append(text(430, 467, "ناجح", 17, "#FFFFFF", "end"))
    out.append('<circle cx="300" cy="460" r="8" fill="#FFFF00"/>')
    out.append(text(284, 467, "لم يبلغ درجة النجاح", 17, "#FFFFFF", "end"))
    out.append(exit_button(*twips(270, 7905, 2445, 495)))
    out.append("</svg>")
    return "\n".join(out)


if __name__ == "__main__":
    (SOURCES / "records/artwork/signin.svg").write_text(sign_in() + "\n", encoding="utf-8")
    (SOURCES / "shell/artwork/hub.svg").write_text(hub() + "\n", encoding="utf-8")
    (SOURCES / "records/artwork/report.svg").write_text(report() + "\n", encoding="utf-8")
