"""Buttons, sliding trays and rewards. A child hears them hundreds of times, so they are short and round.

Whatever has a pitch is in the key of the music.
"""

from toolkit import *


def chime(instrument, notes, tempo, seconds):
    return cut(room(trim(play(instrument, notes, tempo)), 0.6), 0, seconds, fall=seconds * 0.6)


@effect("button_touch", level=Level.often)
def tap():
    return mix((0, 1, bloop(0.11, 600, 790, 784, 784)), (0, 0.4, knock(784, 0.06)))


@effect("button", "button_sound", level=Level.often)
def pick():
    return chime(MARIMBA, "g/ c'2", 260, 0.28)


@effect("general_click", level=Level.often - 2)
def click():
    return knock(1047, 0.07)


@effect("button_press", level=Level.often)
def hop():
    return tone(curve(0.22, 330, 400, 620, 784), (1, 0.25, 0.08)) * fade(curve(0.22, 1, 1, 0.3), 0.008, 0.08)


@effect("Button_Drop_Sound", level=-21)
def plop():
    return mix((0, 1, bloop(0.16, 300, 620, 784)), (0.07, 0.8, chime(MARIMBA, "[eg]2", 200, 0.3)))


@effect("panel_come", level=Level.often - 2)
def slide_in():
    return swish(0.5, 400, 800, 1500, 1700)


@effect("tool_fly_back", level=Level.often - 2)
def slide_out():
    return swish(0.45, 1700, 1100, 550, 350)


@effect("woosh", level=Level.often)
def whoosh():
    return swish(0.6, 350, 1500, 1100, 400, width=0.35)


@effect("tool_back_to_place", level=Level.often - 1)
def put_away():
    return mix((0, 0.8, swish(0.36, 1300, 800, 500)), (0.3, 1, knock(392, 0.16)))


@effect("return_tool", level=Level.often - 1)
def glide_home():
    return mix((0, 0.5, swish(0.35, 1000, 600)), (0, 1, chime(MARIMBA, "e c2", 240, 0.42)))


@effect("pop_up_open", level=Level.often + 1)
def bubble_grows():
    return room(mix(*[(0.075 * n, 1, bloop(0.16, pitch * 0.7, pitch, pitch * 1.1))
                      for n, pitch in enumerate((392, 523, 659, 784))]), 0.25)


@effect("popup_open", level=Level.often + 2)
def board_opens():
    return mix((0, 1, chime(HARP, "CEGceg2", 520, 0.7)), (0, 0.3, swish(0.4, 500, 1600)))


@effect("pop_up_close", level=Level.often - 3)
def bubble_shrinks():
    """The shape game starts five of these at once, which must not overload."""
    return tone(curve(0.26, 784, 700, 420, 300), (1, 0.2)) * fade(curve(0.26, 1, 0.9, 0.4), 0.01, 0.1)


@effect("Change_Sound", level=-21)
def sparkle():
    return chime(CELESTA, "cegc'4", 420, 0.9)


@effect("coloring_selected", level=-22)
def success():
    """The praise begins a tenth of a second later, so this is quick and rings above the voice."""
    return mix((0, 1, chime(CELESTA, "g [c'e']4", 330, 0.65)), (0, 0.4, chime(MARIMBA, "g c'2", 330, 0.4)))


@effect("magical_stars", level=-21)
def stars():
    return mix((0, 1, chime(HARP, "cdegac'd'e'2", 560, 1)), (0.2, 0.8, chime(CELESTA, "gc'ae'c'g'4", 380, 1.1)))


@effect("starTouch", level=Level.often)
def twinkle():
    return chime(CELESTA, "[ae']2", 200, 0.45)


@effect("bring2", level=-22)
def chosen():
    return chime(VIBRAPHONE, "eg[ec']4", 400, 0.7)


@effect("beep", level=Level.often)
def blip():
    return chime(VIBRAPHONE, "a2", 200, 0.2)
