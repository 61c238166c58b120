#!/usr/bin/env python3
"""Makes the README's pictures in docs/ with build/puppet."""

import subprocess
from pathlib import Path

TOP = Path(__file__).resolve().parent.parent
LEVEL_ICONS = [(221, 619), (167, 390), (257, 152), (536, 112), (855, 192), (855, 433), (816, 648)]


def tap(x, y, then_wait):
    return f"down {x} {y}\nup {x} {y}\nwait {then_wait}\n"


def drag(x, y, to_x, to_y, then_wait):
    return f"down {x} {y}\nmove {to_x} {to_y}\nup {to_x} {to_y}\nwait {then_wait}\n"


LEVEL_CHOICE = "wait 1\n" + tap(524, 182, 2.5)


def level(number, then_wait):
    return LEVEL_CHOICE + tap(*LEVEL_ICONS[number - 1], then_wait)


PICTURES = {
    "title": "wait 3.5\n",
    "levels": LEVEL_CHOICE,
    "level-1": level(1, 3) + tap(70, 70, 1.5) + drag(309, 200, 313, 330, 2.5) + drag(722, 200, 722, 320, 4),
    "level-2": level(2, 3) + drag(835, 170, 437, 480, 1),
    "level-3": level(3, 3),
    "level-4": level(4, 1) + tap(360, 400, 6) + tap(480, 50, 1.5) + tap(957, 335, 4) + tap(560, 50, 1.5),
    "level-5": level(5, 3.5) + tap(54, 650, 1.2),
    "level-6": level(6, 1),
    "level-7": level(7, 1.5),
}

for name, commands in PICTURES.items():
    subprocess.run([TOP / "build/puppet", "--frame", "512x384"], input=f"{commands}shot {TOP}/docs/{name}.png\n",
                   text=True, stdout=subprocess.DEVNULL, check=True)
