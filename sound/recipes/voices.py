"""The grown-up who praises, the children who cheer, and the babies."""

from toolkit import *

# The speech synthesiser reads flatly, so Praat gives each phrase a melody around its stressed vowel.
SPEAK = """(voice_cmu_us_slt_arctic_hts)
(lex.add.entry '("waa" n (((w ae) 1))))
(lex.add.entry '("yay" n (((y ey) 1))))
(set! phrase (SynthText "{text}"))
(utt.save.wave phrase "flat.wav" 'riff)
(set! times (fopen "times.praat" "w"))
(define (spoken item) (not (string-equal (item.name item) "pau")))
(mapcar (lambda (item)
          (if (spoken item)
              (format times "%s_start = %f\\n%s_end = %f\\nfinish = %f\\n"
                      (item.name item) (item.feat item "segment_start")
                      (item.name item) (item.feat item "end") (item.feat item "end"))))
        (utt.relation.items phrase 'Segment))
(fclose times)
"""

INFLECT = """include times.praat
start = {vowel}_start
length = {vowel}_end - start
flat = Read from file: "flat.wav"
voice = To Manipulation: 0.005, 110, 400
melody = Create PitchTier: "melody", 0, 5
Add point: 0.15, {opening}
{points}
Add point: finish + 0.02, {closing}
pace = Create DurationTier: "pace", 0, 5
Add point: start - 0.01, {pace}
Add point: start + 0.01, {hold}
Add point: start + length - 0.01, {hold}
Add point: start + length + 0.01, {pace}
selectObject: voice, melody
Replace pitch tier
selectObject: voice, pace
Replace duration tier
selectObject: voice
Get resynthesis (overlap-add)
Scale peak: 0.9
Save as WAV file: "out.wav"
"""


def say(text, vowel, melody, hold=1.25, youth=1):
    """Speaks with the last such vowel held longer.

    The melody's first and last pitches open and close the phrase, and the rest lie on the vowel.
    `youth` shrinks the throat: 1.25 is a child, 1.45 a baby.
    """
    opening, *stressed, closing = np.array(melody) / youth
    places = np.linspace(-0.05, 1, len(stressed))
    points = "\n".join(f"Add point: start + length * {place}, {pitch}" for place, pitch in zip(places, stressed))
    inflect = INFLECT.format(vowel=vowel, opening=opening, points=points, closing=closing,
                             pace=youth * 1.1, hold=youth * hold)
    voice = record({"speak.scm": SPEAK.format(text=text),
                    "inflect.praat": "random_initializeWithSeedUnsafelyButPredictably: 1\n" + inflect},
                   ["festival", "-b", "speak.scm"],
                   ["praat", "--run", "--no-pref-files", "inflect.praat"])
    return trim(band(faster(voice, youth), 140, 9000))


def enunciate(text, vowel, melody, hold=1.25):
    """Speaks clearly enough for a toddler: the voice mumbles its consonants and swallows a final t."""
    voice = say(text, vowel, melody, hold)
    power = signal.fftconvolve(voice ** 2, signal.windows.hann(samples(0.04)), "same")
    power /= power.max()
    onset = 0.03 if text[0] in "AEIOU" else 0.002  # An opening vowel pops; a consonant is meant to.
    voice = fade(voice * (power + 0.001) ** -0.15, onset, 0.02)
    if text.endswith("t!"):
        closure = 0.1 if text.endswith("ct!") else 0.05
        release = np.flatnonzero(power > 0.005)[-1] / RATE + closure
        voice = mix((0, 1, cut(voice, 0, release)), (release, 0.1, puff(0.16, 2500, 7000, attack=0.003)))
    return voice


DELIGHTED = (195, 195, 255, 275, 160)
IMPRESSED = (220, 190, 240, 255, 160)
BRIGHT = (210, 225, 275, 240, 160)
GENTLE = (200, 205, 230, 185, 165)

PRAISE = {  # Short vowels turn into other vowels if they are held, so some words name their own hold.
    "amazing": ("Amazing!", "ey", DELIGHTED),
    "awesome": ("Awesome!", "aa", BRIGHT, 1.45),
    "excellent": ("Excellent!", "eh", BRIGHT),
    "fantastic": ("Fantastic!", "ae", DELIGHTED),
    "great": ("Great!", "ey", (185, 205, 255, 190, 160), 1.1),
    "perfect": ("Perfect!", "er", (195, 210, 255, 220, 150), 1),
    "welldone": ("Well done!", "ah", (230, 210, 265, 205, 160)),
    "wonderful": ("Wonderful!", "ah", DELIGHTED),
    "you_are_very_telented": ("You are very talented!", "ae", IMPRESSED),
    "you_have_got_skills": ("You have got skills!", "ih", (190, 215, 240, 205, 155), 1),
}
OTHER_WORDS = {
    "beautiful": ("Beautiful!", "uw", BRIGHT),
    "no": ("No.", "ow", GENTLE),
}

for name, words in (PRAISE | OTHER_WORDS).items():
    effect(name, level=Level.speech)(lambda words=words: enunciate(*words))


# The audience. In the playground these two repeat, so each comes and goes as one wave.

def children(*shouts):
    """Each (start, text, vowel) is shouted by three children, never quite together."""
    def child(start, text, vowel):
        top = between(390, 540)
        melody = top * np.array([0.72, 0.8, 0.97, 1, 0.98, 0.93, 0.8, 0.7]) * np.random.normal(1, 0.015, 8)
        shout = say(text, vowel, melody, hold=between(3, 4.6), youth=between(1.15, 1.32))
        return start + np.random.uniform(0, 0.16), between(0.6, 1), shout
    return trim(room(mix(*[child(*shout) for shout in shouts for _ in range(3)]), 0.6, 0.35))


YAY, HOORAY, WOO = ("Yay!", "ey"), ("Hooray!", "ey"), ("Woo!", "uw")


@effect("cheer")
def cheer():
    return children((0, *YAY), (0.1, *YAY), (0.7, *WOO), (1.3, *HOORAY), (1.5, *YAY))


@effect("Claping", level=-23)
def clapping():
    def pair_of_hands(start):
        pitch, interval = between(800, 1900), between(0.21, 0.3)
        times = np.arange(start, between(2.5, 2.9), interval)
        claps = [(time + between(0.001, 0.025), between(0.6, 1) * puff(0.05, pitch * 0.7, pitch * 1.6))
                 for time in times]
        return 0, between(0.5, 1), add(claps)
    crowd = cut(sample(APPLAUSE), 0.4, 3.4, fall=0.5)
    return room(mix(*map(pair_of_hands, np.arange(7) * 0.037), (0, 0.55, fade(crowd, 0.1, 0.1))), 0.3, 0.4)


@effect("cheer_Plimsey_Sparkvy", level=-18)
def finale():
    return mix((0, 1, children((0, *HOORAY), (0.1, *HOORAY), (0.9, *YAY))),
               (0.2, 0.5, clapping()),
               (0, 0.5, cut(play(CELESTA, "Gceg [egc']8", 260), 0, 2, fall=0.6)))


# The babies. Their laughs are the bank's one laugh, taken apart and made small.

def laugh(*syllables):
    """Strings together (syllable, youth) pairs."""
    whole = sample(LAUGH)
    spans = {"a": (0, 0.15), "ha": (0.15, 0.31), "hahaha": (0.15, 0.68), "heh": (0.7, 0.86), "hm": (1.04, 1.22)}
    parts = [faster(fade(cut(whole, *spans[name]), 0.012, 0.03), youth) for name, youth in syllables]
    # Evening the syllables out keeps the first from barking.
    parts = [np.pad(part / np.abs(part).max() ** 0.6, (0, samples(between(0.025, 0.05)))) for part in parts]
    return room(band(np.concatenate(parts), 300, 4500), 0.25, 0.12)


@effect("laughs-08", level=-20)
def chuckle():
    return laugh(("a", 1.3), ("hahaha", 1.32), ("heh", 1.36), ("heh", 1.28), ("hm", 1.25))


@effect("laughs-49", level=-20)
def giggle():
    return laugh(("heh", 1.5), ("heh", 1.62), ("hm", 1.66), ("heh", 1.56), ("hm", 1.52), ("heh", 1.44), ("hm", 1.4))


@effect("laughs-50", level=-20)
def belly_laugh():
    return laugh(("a", 1.42), ("ha", 1.55), ("hahaha", 1.48), ("heh", 1.5), ("hm", 1.42), ("hm", 1.34))


def wail(pitch, hold):
    """One trembling "waa": a grizzle, never a scream."""
    arch = np.interp(np.linspace(0, 1, 26), (0, 0.25, 0.65, 1), (0.82, 1, 0.96, 0.72))
    tremble = 1 + 0.004 * hold * np.sin(np.arange(26) * hold * 0.5) + np.random.normal(0, 0.012, 26)
    voice = say("Waa", "ae", pitch * arch * tremble, hold=hold, youth=1.42)
    return band(voice * flutter(duration(voice), 30, 0.15), 350, 4200)


def sob(*wails):
    """Strings together (pitch, hold) wails, with a catch of breath after each."""
    parts = []
    for pitch, hold in wails:
        parts += [unit(wail(pitch, hold)) * min(1, 0.4 + hold / 5), 0.07 * swish(0.11, 1500, 2200)]
    return room(np.concatenate(parts[:-1]), 0.25, 0.12)


@effect("crying-10", "crying_baby", level=-21)
def crying():
    return sob((480, 4.2), (450, 3.4))


@effect("crying-18", level=-21)
def whimpering():
    return sob((430, 0.7), (460, 0.8), (500, 3.8))


@effect("Sad", level=-21)
def disappointed():
    return say("Oh.", "ow", (400, 410, 420, 350, 290, 280), hold=2.5, youth=1.3)


@effect("dog_happy", level=-21)
def puppy():
    bark = sample(DOG)
    return room(mix((0, 1, faster(bark, 1.45)), (0.24, 0.9, faster(bark, 1.6))), 0.25)
