"""The doctor's things, and the toys."""

from toolkit import *


@loop("steotscope_heart_beat", level=-22)
def heartbeat():
    """A real heart is too deep for a tablet's speaker, so a higher thump doubles each sound."""
    def thump(pitch):
        return tone(curve(0.2, pitch * 1.3, pitch, pitch * 0.85), (1, 0.6, 0.3, 0.12)) * decay(0.2, attack=0.008)
    return wrap(0.75, mix((0, 1, faster(sample(HEART), 1.1)), (0, 1, thump(130)), (0.225, 0.8, thump(165))))


@loop("targetDetected", level=-25)
def thermometer():
    """It ticks while it thinks, then rings a little question."""
    ticks = beats(1.5, 6, lambda n: knock((1320, 990)[n % 2], 0.05))
    return wrap(1.5, mix((0, 0.5, ticks), (0, 1, cut(play(VIBRAPHONE, "e g a3"), 0, 1.6, fall=0.8))))


@loop("injection_levels11", level=-25)
def syringe():
    """A rubbery squeeze and a squirt."""
    plunger = tone(curve(0.8, 480, 600, 880) * flutter(0.8, 25, 0.012), (1, 0.3, 0.15)) * flutter(0.8, 45, 0.3)
    return wrap(1.25, mix((0, 0.8, fade(plunger, 0.03, 0.3)), (0, 0.6, swish(0.95, 1500, 3000, width=0.3)),
                          (0.6, 0.6, bubbles(0.4, 9, 900, 1800))))


@loop("cotton", level=-27)
def dabbing():
    return beats(1.5, 4, lambda _: mix((0, 1, swish(0.24, between(900, 1300), 1700)), (0, 0.5, puff(0.09, 200, 600, 0.008))))


@loop("x_ray", level=-25)
def scanner():
    sweep = 1 + 0.12 * wave(1.5, 1)
    hum = tone(262 * sweep, (1, 0.4, 0.25)) + 0.5 * tone(392 * sweep, (1, 0.2))
    return mix((0, 1, hum * (1 + 0.45 * wave(1.5, 12))), (0, 0.25, noise(1.5, 900, 2600) * (1 + 0.7 * wave(1.5, 1))))


@effect("put_on_tray_metal", level=-22)
def clink():
    return room(mix((0, 1, knock(880, 0.4, METAL)), (0.075, 0.5, knock(900, 0.35, METAL)), (0, 0.6, knock(310, 0.08))), 0.2)


@effect("Boing-sound-effect")
def boing():
    """A twanged spring: a buzz whose brightest harmonic wobbles."""
    pitch = curve(0.75, 130, 200, 225, 235, 240) * (1 + 0.09 * wave(0.75, 10))
    brightest = curve(0.75, 500, 1100, 1300) * (1 + 0.35 * wave(0.75, 10))
    overtones = [0.5 / n ** 2 + np.exp(-(np.log2(n * pitch / brightest) / 0.45) ** 2) / n ** 0.5 for n in range(1, 14)]
    return tone(pitch, overtones) * decay(0.75, attack=0.004) ** 0.55


@effect("bullon", level=-22)
def balloon_pop():
    return room(mix((0, 1, puff(0.06, 400, 3500)), (0, 1, bloop(0.09, 520, 200, 150))), 0.3, 0.35)


@loop("paint_sound", level=-27)
def crayon():
    def scribble(n):
        return swish(0.27, *((1400, 2400), (2200, 1300))[n % 2], width=0.6) * flutter(0.27, 160, 0.45) * between(0.7, 1)
    return beats(1.76, 8, scribble)


@effect("item_dust", level=-21)
def into_the_bin():
    return mix((0, 1, knock(190, 0.22)), (0.13, 0.5, knock(240, 0.14)), (0.21, 0.25, knock(280, 0.1)),
               (0, 0.55, dying(grit(0.35, 40, 800, 3500))))
