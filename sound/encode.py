"""Renders recipes and writes them as MP3 files. Run it through sound/export."""

import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import recipes  # noqa: F401
from toolkit import RATE, RECIPES

FOLDER = Path(__file__).parent / "mp3"


def export(name):
    # Writing to a file, LAME records its delay and padding in the first frame. The player then
    # decodes exactly these samples, which is what lets a loop meet itself.
    pcm = (RECIPES[name].render() * 32767).round().astype("<i2")
    subprocess.run(["lame", "--quiet", "-r", "-s", str(RATE / 1000), "-m", "m", "--resample", str(RATE / 1000),
                    "-V", "2", "--noreplaygain", "-", FOLDER / name], input=pcm.tobytes(), check=True)


if __name__ == "__main__":
    names = sys.argv[1:] or list(RECIPES)
    if unknown := [name for name in names if name not in RECIPES]:
        sys.exit(f"No recipe for {', '.join(unknown)}")
    with ProcessPoolExecutor() as workers:
        list(workers.map(export, names))
    print(f"Exported {len(names)} files to {FOLDER}")
