"""Sand, and the tools that mend the playground."""

from toolkit import *


@effect("hammer")
def hammer():
    return room(mix((0, 1, knock(260, 0.2)), (0, 0.55, knock(1480, 0.18, METAL)), (0, 0.5, puff(0.06, 300, 2200))), 0.25, 0.3)


@effect("Veltan_P043_screw_putdown", level=-23)
def nail_set_down():
    return mix((0, 0.7, knock(480, 0.08)), (0, 1, knock(1570, 0.16, METAL)), (0.09, 0.5, knock(1640, 0.14, METAL)),
               (0.15, 0.25, knock(1600, 0.18, METAL)))


@effect("Screw_Fitting", level=-23)
def ratchet():
    clicks = [(0.055 * n, 1, knock(850 + 45 * n, 0.04, METAL)) for n in range(9)]
    return mix(*clicks, (0, 0.8, swish(0.5, 600, 1000, width=0.2) * flutter(0.5, 120, 0.5)))


@effect("garden_shovel_hit_after_covering_sand", level=-22)
def digging():
    return mix((0, 1, dying(grit(0.55, 260, 900, 4500))), (0, 0.6, swish(0.35, 2400, 1100)),
               (0, 0.5, puff(0.14, 120, 450)), (0, 0.25, knock(640, 0.22, METAL)))


@effect("hitting_mud1", level=-22)
def sand_lands():
    return mix((0, 1, puff(0.25, 130, 600, 0.006)), (0, 0.6, bloop(0.16, 220, 120)), (0.02, 0.6, dying(grit(0.5, 160, 900, 3800))))


@effect("pour_seeds", level=-24)
def sand_pours():
    return fade(mix((0, 1, grit(1.1, 700, 1300, 5000)), (0, 0.6, swish(1.1, 1800, 1100, width=0.8))), 0.02, 0.6)


@loop("Scissors", level=-24)
def shears():
    def snip(_):
        blades = swish(0.15, 2200, 4200, width=0.25) * flutter(0.15, 200, 0.4)
        return mix((0, 0.8, blades), (0.11, 1, knock(between(1250, 1350), 0.07, METAL)),
                   (0.11, 0.5, knock(420, 0.05)), (0.24, 0.25, swish(0.12, 3200, 2000, width=0.25)))
    return beats(1.6, 4, snip)


@loop("welding", level=-25)
def welding():
    buzz = tone(curve(2, 110), [1 / n for n in range(1, 16)]) * flutter(2, 25, 0.35)
    return wrap(2, mix((0, 1, grit(2, 170, 1000, 4500)), (0, 0.6, noise(2, 700, 3600) * flutter(2, 50, 0.4)), (0, 0.45, buzz)))


@loop("Veltan_spray", level=-26)
def spray_can():
    def burst(_):
        return fade(noise(0.92, 2200, 5200) + 0.35 * noise(0.92, 700, 1800), 0.02, 0.2) * flutter(0.92, 20, 0.06)
    return beats(2, 2, burst)


@loop("ripping_present1", level=-25)
def polisher():
    """A soft pad spinning, with a squeak when the paint comes up clean."""
    motor = tone(210 + 8 * wave(2, 2), (1, 0.5, 0.35, 0.12, 0.1))
    pad = noise(2, 700, 2600) * (1 + 0.7 * wave(2, 18))
    squeak = fade(tone(curve(0.13, 1000, 1400, 1500), (1, 0.2)), 0.03, 0.06)
    return wrap(2, mix((0, 0.6, motor), (0, 1, pad), (0.6, 0.35, squeak), (1.5, 0.3, faster(squeak, 1.12))))


@loop("airBlowerWorks", level=-25)
def blower():
    fan = tone(330 + 3 * wave(2.5, 2), (1, 0.35, 0.2))
    air = noise(2.5, 200, 1100) + 0.45 * noise(2.5, 1000, 3200)
    return mix((0, 1, air * flutter(2.5, 5, 0.08)), (0, 0.28, fan))
