"""What the recipes share. A sound is an array of mono samples; times are seconds, pitches hertz."""

import subprocess
import tempfile
import warnings
import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np
from scipy import signal
from scipy.io import wavfile

RATE = 44100
CEILING = -2.0  # dBFS. The encoder may overshoot a little, and must still stay under -1.
BANKS = ["/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/FluidR3_GS.sf2"]

warnings.simplefilter("ignore", wavfile.WavFileWarning)  # FluidSynth adds a chunk that SciPy skips.


class Level:
    """How loud each kind of sound is exported, in the decibels of `loudness`."""

    music = -13  # The game turns it down by 8 or 14 dB.
    speech = -15
    event = -19
    tool = -23
    often = -24


# Recipes

@dataclass
class Recipe:
    make: Callable
    level: float
    loops: bool

    def render(self):
        """The finished sound: the same every time, at its level, with clean ends."""
        np.random.seed(zlib.crc32(self.make.__name__.encode()))
        sound = self.make()
        if self.loops:
            sound = band(sound, 50, 11000)
            sound = np.roll(sound, np.argmin(np.abs(sound[:-samples(0.003):-1])) + 1)  # Start at a zero.
        else:
            sound = fade(trim(band(np.pad(sound, samples(0.1)), 50, 11000)), 0.001, 0.02)
        sound = sound * decibels(self.level - loudness(sound))
        return sound * min(1, decibels(CEILING) / np.abs(sound).max())


RECIPES = {}


def effect(*names, level=Level.event, loops=False):
    """Marks a function as the recipe of the files with these names."""
    def register(make):
        RECIPES.update({name + ".mp3": Recipe(make, level, loops) for name in names})
        return make
    return register


def loop(*names, level=Level.tool):
    """Like `effect`, for a sound whose end runs on into its start."""
    return effect(*names, level=level, loops=True)


# Measures

def samples(seconds):
    return round(seconds * RATE)


def duration(sound):
    return len(sound) / RATE


def decibels(gain):
    return 10 ** (gain / 20)


def loudness(sound):
    """The loudest fifth of a second in dBFS, with less bass and more treble, as a tablet is heard."""
    window = samples(0.2)
    heard = band(np.pad(sound, window), 120, 20000)
    heard += 0.6 * band(heard, 1500, 20000)
    energy = np.cumsum(heard ** 2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def unit(sound):
    """Brings a sound to a standard loudness, so that the gains in a mix mean what they say."""
    return sound * decibels(-loudness(sound))


# Shapes

def between(low, high):
    """A random value, as likely in any octave of the range as in another."""
    return low * (high / low) ** np.random.random()


def curve(seconds, *values):
    """Passes through the values at even intervals."""
    return np.interp(np.linspace(0, len(values) - 1, samples(seconds)), range(len(values)), values)


def wave(seconds, cycles):
    """Swings between -1 and 1. With a whole number of cycles it loops."""
    return np.sin(2 * np.pi * np.linspace(0, cycles, samples(seconds), endpoint=False))


def flutter(seconds, speed, depth):
    """An unsteady gain around 1, which loops."""
    return np.exp(depth * noise(seconds, speed / 4, speed))


def decay(seconds, attack=0.001):
    """Rises at once and has died away at the end."""
    return fade(np.exp(curve(seconds, 0, -6)), attack, seconds / 5)


def fade(sound, rise, fall):
    time = np.arange(len(sound)) / RATE
    ramps = np.clip(time / rise, 0, 1) * np.clip(time[::-1] / fall, 0, 1)
    return sound * np.sin(ramps * np.pi / 2) ** 2


def cut(sound, start, end, fall=0.02):
    return fade(sound[samples(start):samples(end)], 0.002, fall)


def trim(sound):
    """Drops the silence at both ends."""
    size = np.abs(sound) / np.abs(sound).max()
    return sound[np.flatnonzero(size > 0.02)[0]:np.flatnonzero(size > 0.004)[-1]]


# Treatments

def band(sound, low, high):
    """Keeps what lies between two pitches. It treats the sound as a circle, so loops stay whole."""
    pitch = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    gain = ((1 + (low / pitch) ** 4) * (1 + (pitch / high) ** 6)) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def faster(sound, factor):
    """Like a tape run fast: shorter, higher, and from a smaller throat."""
    return signal.resample(sound, round(len(sound) / factor))


def room(sound, seconds=0.4, wet=0.2):
    echo = noise(seconds, 250, 4500) * decay(seconds, attack=0.015)
    echo *= wet / np.linalg.norm(echo)
    echo[0] = 1
    return signal.fftconvolve(sound, echo)


# Arranging

def mix(*parts):
    """Adds up (start, gain, sound) parts. Gains are relative loudness."""
    return add([(start, gain * unit(sound)) for start, gain, sound in parts])


def add(parts):
    """Adds up (start, sound) parts just as they are."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in parts))
    for start, sound in parts:
        total[samples(start):][:len(sound)] += sound
    return total


def wrap(seconds, sound):
    """Makes a loop: whatever rings on past the end is heard at the start."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def scatter(seconds, count, grain):
    """Strews `grain(progress)` over the time, some near and some far."""
    places = (np.arange(count) + np.random.random(count)) / count
    return add([(place * seconds, between(0.25, 1) * grain(place)) for place in places])


def beats(seconds, count, stroke):
    """A loop of `stroke(number)` at even intervals."""
    return wrap(seconds, add([(n * seconds / count, stroke(n)) for n in range(count)]))


# Raw sounds

def noise(seconds, low, high):
    hiss = band(np.random.standard_normal(samples(seconds)), low, high)
    return hiss / hiss.std()


def tone(pitch, overtones=(1,)):
    """Follows a pitch curve; `overtones` are the strengths of the harmonics."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(overtones, 1))


def puff(seconds, low, high, attack=0.001):
    return noise(seconds, low, high) * decay(seconds, attack)


def swish(seconds, *pitches, width=0.5):
    """Air that swells and sinks while its pitch moves. `width` is in octaves."""
    pitch, time, frames = signal.stft(np.random.standard_normal(samples(seconds)), RATE, nperseg=512)
    centre = np.interp(time, np.linspace(0, seconds, len(pitches)), pitches)
    frames *= np.exp(-0.5 * (np.log2((pitch[:, None] + 1) / centre) / width) ** 2) / np.sqrt(centre)
    air = signal.istft(frames, RATE)[1][:samples(seconds)]
    return air / air.std() * fade(curve(seconds, 0.2, 1, 0.8, 0.3, 0.05), 0.01, seconds / 5)


WOOD = (1, 2.3, 3.9, 5.6)
METAL = (1, 1.52, 2.76, 3.41, 5.4)


def knock(pitch, seconds, material=WOOD):
    """Something struck. The higher modes of its material are weaker and die sooner."""
    modes = [(0, tone(curve(seconds / mode ** 0.6, pitch * mode)) * decay(seconds / mode ** 0.6) / mode)
             for mode in material]
    return add(modes + [(0, 0.2 * puff(0.012, pitch, 5000))])


def bloop(seconds, *pitches):
    return tone(curve(seconds, *pitches), (1, 0.12)) * decay(seconds, attack=0.002)


def bubble(pitch):
    """Air caught in water rings, and rises in pitch as it nears the surface."""
    return bloop(0.012 + 45 / pitch, pitch, pitch * 1.25, pitch * 1.9)


def bubbles(seconds, count, low, high):
    return scatter(seconds, count, lambda _: bubble(between(low, high)))


def grit(seconds, count, low, high):
    """Many tiny hard things: sand, crumbs, sparks, foam."""
    def grain(_):
        pitch = between(low, high)
        return puff(0.012, pitch * 0.7, pitch * 1.3, attack=0.0004)
    return scatter(seconds, count, grain)


def dying(sound):
    return sound * decay(duration(sound), attack=0.004) ** 0.6


# Instruments

def record(files, *commands):
    """Runs commands in a scratch folder with these files, and reads the out.wav that they leave."""
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            Path(folder, name).write_text(text)
        for command in commands:
            subprocess.run(command, cwd=folder, check=True, stdout=subprocess.DEVNULL)
        rate, sound = wavfile.read(Path(folder, "out.wav"))
    sound = sound.reshape(len(sound), -1).mean(axis=1)
    return signal.resample_poly(sound / np.abs(sound).max(), RATE, rate)


def play(instrument, notes, tempo=120):
    """Plays ABC notation, in C major with a quaver as the unit, on a (bank, program) of the banks."""
    bank, program = instrument
    score = (f"X:1\nM:4/4\nL:1/8\nQ:1/4={tempo}\nK:C\n%%MIDI beat 96 88 78 2\n"
             f"%%MIDI control 0 {bank}\n%%MIDI program {program}\n{notes.strip()} z8\n")
    return record({"in.abc": score},
                  ["abc2midi", "in.abc", "-o", "in.mid"],
                  ["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-O", "float", "-F", "out.wav",
                   "-o", "synth.dynamic-sample-loading=1", *BANKS, "in.mid"])


def sample(instrument):
    """One of the banks' noises, at its natural pitch."""
    return trim(play(instrument, "!ff! C16"))


PIANO, CELESTA, VIBRAPHONE, MARIMBA = (0, 0), (0, 8), (0, 11), (0, 12)
UKULELE, BASS, HARP, CLARINET, FLUTE = (8, 24), (0, 32), (0, 46), (0, 71), (0, 73)
APPLAUSE, LAUGH, DOG, RAIN = (0, 126), (1, 126), (1, 123), (1, 122)
STREAM, BUBBLING, HEART = (4, 122), (5, 122), (4, 126)
