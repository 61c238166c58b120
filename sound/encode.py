"""Renders recipes and writes them as MP3 files. Run it through sound/export."""

import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import recipes  # noqa: F401
from scipy.io import wavfile
from toolkit import RATE, RECIPES

FOLDER = Path(__file__).parent / "mp3"


def export(name):
    # Writing to a file, LAME records its delay and padding in the first frame. The player then
    # decodes exactly these samples, which is what lets a loop meet itself.
    pcm = (RECIPES[name].render() * 32767).round().astype("<i2")
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        wavfile.write(file.name, RATE, pcm)
        subprocess.run(["lame", "--quiet", "-V", "2", "--noreplaygain", file.name, FOLDER / name], check=True)


if __name__ == "__main__":
    names = sys.argv[1:] or list(RECIPES)
    if unknown := [name for name in names if name not in RECIPES]:
        sys.exit(f"No recipe for {', '.join(unknown)}")
    with ProcessPoolExecutor() as workers:
        list(workers.map(export, names))
    print(f"Exported {len(names)} files to {FOLDER}")
