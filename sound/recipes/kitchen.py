"""Making food and drink, and getting it down."""

from toolkit import *


def gulp(pitch):
    return add([(0, bloop(0.11, pitch * 1.5, pitch * 0.8, pitch)), (0.07, 0.7 * bubble(pitch * 1.3))])


@loop("baby_suck_milk", level=-22)
def sucking():
    def suck(n):
        teat = swish(0.2, 900, 1500, 2400, width=0.12) * flutter(0.2, 90, 0.5)
        return mix((0, 0.6, teat), (0.16, 0.35, bubble(between(1200, 1500))), (0.3, 1, gulp((290, 330, 270)[n])))
    return beats(1.8, 3, suck)


def crunch(seconds):
    return dying(grit(seconds, 45, 700, 4000))


@loop("eating", level=-22)
def munching():
    def chew(n):
        jaw = bloop(0.12, 260, 170) + 0.6 * puff(0.12, 200, 700)
        return mix((0, (1, 0.7, 0.55)[n % 3], crunch(0.22)), (0.01, 0.5, jaw), (0.2, 0.15, bubble(between(800, 1100))))
    return beats(2, 6, chew)


@loop("maker_knife_cut", level=-22)
def slicing():
    flesh = grit(0.6, 170, 1200, 4500)
    flesh *= curve(duration(flesh), 1, 0.5, 0.7, 0.8, 0.2)
    return wrap(1, mix((0, 0.8, flesh), (0, 0.4, swish(0.6, 2400, 1300)), (0.62, 0.9, knock(290, 0.14))))


def slosh(seconds, pitch):
    return mix((0, 0.7, swish(seconds, pitch, pitch * 1.8, pitch) * flutter(seconds, 50, 0.5)),
               (0.04, 1, dying(bubbles(seconds, 16, pitch * 0.6, pitch * 2.5))))


@loop("mix ", "mix")
def shaking_the_bottle():
    return beats(2, 4, lambda n: slosh(0.42, (600, 780)[n % 2]))


@loop("pour_milk")
def pouring():
    """As the glass fills, its note rises."""
    def drop(progress):
        return bubble(between(450, 1300) * (1 + 0.7 * progress))
    glugs = beats(2.5, 15, lambda n: bubble(between(290, 350) + 12 * n))
    return wrap(2.5, mix((0, 1, scatter(2.5, 210, drop)), (0, 0.7, glugs),
                         (0, 0.3, noise(2.5, 900, 3800) * flutter(2.5, 30, 0.4))))


@loop("powder", level=-25)
def shaking_powder():
    def shake(n):
        return mix((0, 0.4, knock(230, 0.07)), (0, 1, swish(0.4, 3000, 2200)), (0.03, 0.5, dying(grit(0.4, 90, 2000, 5000))))
    return beats(1.5, 3, shake)


@loop("mixer_new", level=-24)
def mixer():
    motor = tone(160 + 3 * wave(2, 2) + wave(2, 7), (0.7, 1, 0.7, 0.55, 0.3, 0.35, 0.15, 0.14, 0.08, 0.06))
    churn = noise(2, 400, 2200) * (1 + 0.4 * wave(2, 22))
    return wrap(2, mix((0, 1, motor * flutter(2, 40, 0.1)), (0, 0.6, churn), (0, 0.35, bubbles(2, 40, 300, 900))))


@loop("butterdrop", level=-22)
def tumbling_fruit():
    def piece(_):
        pitch = between(260, 440)
        return mix((0, 1, bloop(0.13, pitch, pitch * 0.6)), (0, 0.5, puff(0.1, 500, 2200)), (0.04, 0.5, bubble(pitch * 2)))
    return beats(2, 7, piece)


@effect("jellydrop", level=-22)
def jelly():
    return tone(curve(0.5, 420, 280, 260) * (1 + 0.15 * wave(0.5, 7)), (1, 0.3)) * decay(0.5, 0.004) ** 0.6
