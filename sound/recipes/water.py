"""Splashing, washing and drying."""

from toolkit import *


def rubbing(seconds, count, pitch, roughness):
    """Strokes to and fro, each a little different."""
    length = 1.15 * seconds / count

    def stroke(n):
        pitches = np.array(((0.75, 1.25), (1.1, 0.65))[n % 2]) * pitch * between(0.92, 1.08)
        return swish(length, *pitches, width=0.65) * flutter(length, 140, roughness) * between(0.75, 1)
    return beats(seconds, count, stroke)


def steady(seconds, instrument):
    """A loop of one of the banks' continuous noises, its end faded across its start."""
    overlap = 0.4
    sound = sample(instrument)[samples(0.8):][:samples(seconds + overlap)]
    return wrap(seconds, sound * np.sqrt(fade(np.ones(len(sound)), overlap, overlap)))


@effect("drop", level=-22)
def drip():
    return room(bloop(0.16, 620, 1000, 1700), 0.3)


@effect("drop_new", level=-22)
def squirt_of_cleaner():
    return room(mix((0, 0.5, puff(0.16, 1800, 4500, 0.01)), (0.04, 1, bubble(480)), (0.15, 0.6, bubble(720))), 0.2)


@effect("splash_on_water")
def splash():
    return mix((0, 0.7, bloop(0.25, 170, 260, 420)),
               (0, 1, puff(1.0, 500, 4500, attack=0.02) * flutter(1.0, 45, 0.4)),
               (0.05, 0.8, dying(bubbles(1.1, 110, 400, 2600))),
               (0.5, 0.25, bubbles(0.6, 7, 900, 2000)))


@loop("shower", level=-25)
def shower():
    return wrap(3, mix((0, 1, band(steady(3, RAIN), 500, 6000)), (0, 0.5, noise(3, 1200, 5000)),
                       (0, 0.55, bubbles(3, 260, 900, 3200))))


@loop("shower_new_1", level=-25)
def hose():
    return wrap(3, mix((0, 0.8, band(steady(3, STREAM), 250, 5000)), (0, 0.8, noise(3, 1200, 4500) * flutter(3, 25, 0.25)),
                       (0, 0.7, bubbles(3, 200, 500, 2200))))


@loop("rubbing_soap", level=-25)
def lather():
    return wrap(2, mix((0, 0.8, rubbing(2, 6, 1300, 0.2)), (0, 1, steady(2, BUBBLING)), (0, 0.25, grit(2, 160, 2500, 5500))))


@loop("sponge", level=-25)
def sponge():
    def squelch(_):
        return dying(bubbles(0.35, 30, 600, 2400))
    return mix((0, 1, rubbing(2, 5, 950, 0.45)), (0, 0.8, beats(2, 5, squelch)))


@loop("mop", level=-25)
def mop():
    def slop(n):
        return mix((0, 0.7, puff(0.14, 250, 1400, 0.006)), (0.02, 1, dying(bubbles(0.5, 20, 350, 1300))))
    return mix((0, 1, rubbing(2.4, 4, 800, 0.3)), (0, 0.8, beats(2.4, 4, slop)))


@loop("towel", level=-27)
def towel():
    return rubbing(1.8, 6, 850, 0.15)


@loop("brush", level=-25)
def scrubbing_brush():
    return mix((0, 1, rubbing(1.76, 8, 2500, 0.55)), (0, 0.35, rubbing(1.76, 8, 550, 0.3)))
