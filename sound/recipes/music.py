"""The Cuddleton tune, and the three pieces that the toy piano plays."""

from toolkit import *

TEMPO = 112
BAR = 4 * 60 / TEMPO

VERSE = """Gccd e2c2 | Accd c2A2 | Gccd egec | d2de d2z2 |
           Gccd e2g2 | agfe f2A2 | Gcec dBGB | c2e2 c2z2 |"""
BRIDGE = """a3g f2c2 | g3f e2c2 | ffee d2A2 | Bcde d2G2 |
            a3g f2a2 | g2eg a2e2 | ^f2de ^f2a2 | g2f2 d2B2 |"""
SECOND_VOICE = "E4 G4 | F4 A4 | G4 E4 | G2F2 D4 | E4 G4 | A4 F4 | E4 F2D2 | E2G2 E2z2 |"
TWINKLES = "z8 | z8 | z8 | z4 z2gb | c'2z6 | z8 | z8 | z4 z2ge |"
TACET = "z8 |" * 8

# One chord to each half bar.
VERSE_CHORDS = "C C F F C C G G  C C F F C G C C".split()
BRIDGE_CHORDS = "F F C C Dm Dm G G  F F C Am D D G G".split()
CHORDS = VERSE_CHORDS + BRIDGE_CHORDS + VERSE_CHORDS
FINGERINGS = {  # The ukulele's strings, then the bass's root and fifth.
    "C": ("[CEGc]", "C,", "G,,"),
    "F": ("[C=FA]", "F,,", "C,"),
    "G": ("[DGB]", "G,,", "D,"),
    "Dm": ("[D=FA]", "D,", "A,,"),
    "Am": ("[CEA]", "A,,", "A,,"),
    "D": ("[D^FA]", "D,", "A,,"),
}


def accompaniment(bar):
    """Writes `bar(first half's fingering, second half's)` for every bar of the tune."""
    return " | ".join(bar(FINGERINGS[a], FINGERINGS[b]) for a, b in zip(CHORDS[::2], CHORDS[1::2]))


@loop("Cuddleton_crop", level=Level.music)
def tune():
    strumming = accompaniment(lambda a, b: f"z2 {a[0]}z z{b[0]} {b[0]}z")
    walking = accompaniment(lambda a, b: f"{a[1]}3z {b[2] if a == b else b[1]}3z")
    shaker = beats(24 * BAR, 24 * 8, lambda n: puff(0.1, 3500, 7000, attack=0.015) * (0.5, 1)[n % 2])
    players = mix(
        (0, 1.0, play(MARIMBA, VERSE + TACET + VERSE, TEMPO)),
        (0, 0.45, play(PIANO, VERSE + TACET + TACET, TEMPO)),
        (0, 1.0, play(FLUTE, TACET + BRIDGE + TACET, TEMPO)),
        (0, 0.4, play(CELESTA, TWINKLES + TACET + VERSE, TEMPO)),
        (0, 0.4, play(CLARINET, TACET + TACET + SECOND_VOICE, TEMPO)),
        (0, 0.6, play(UKULELE, "%%MIDI chordattack 12\n" + strumming, TEMPO)),
        (0, 0.5, play(BASS, walking, TEMPO)),
        (0, 0.08, shaker))
    return wrap(24 * BAR, room(players, 1.1, 0.3))


def piano(seconds, tempo, right_hand, left_hand):
    hands = mix((0, 1, play(PIANO, right_hand, tempo)), (0, 0.6, play(PIANO, left_hand, tempo)))
    return cut(room(hands, 0.8), 0, seconds, fall=0.4)


# Each piece is over by the time the piano takes another tap, or the babies clap.

@effect("piano_1", level=-16)
def piano_greeting():
    return piano(1.5, 160, "cegea g3", "[CE]4 [CE]4")


@effect("piano_2", level=-16)
def piano_song():
    return piano(5.5, 152, "efg2 egc'2 | agfa g2e2 | fedf edcB | c4", "CGEG CGEG | CAFA CGEG | B,GDG CGDF | [CE]4")


@effect("piano_3", level=-16)
def piano_flourish():
    return piano(3.5, 176, "c'gec dfaf | egdg B2d2 | [egc']5", "[CE]4 [DF]4 | [G,E]4 [G,F]4 | [C,C]5")
