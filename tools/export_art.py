#!/usr/bin/env python3
"""Turns SVG sheets into the game's pictures, at one and at two pixels to the point.

    tools/export_art.py --out build/assets art/feeding/food.svg

art/README.md describes the sheets.
"""

import argparse
import copy
import math
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

SVG = "{http://www.w3.org/2000/svg}"
INCLUDE = "{http://www.w3.org/2001/XInclude}include"
SETS = {1: ".", 2: "2x"}
GUTTER = 2  # Points between the parts of an atlas, so that none bleeds into its neighbour.

ET.register_namespace("", SVG[1:-1])


def load(path, sources):
    """Reads a sheet, putting the definitions of every included sheet in place of its include."""
    sources.append(path)
    root = ET.parse(path).getroot()
    for parent in list(root.iter()):
        for index, child in enumerate(parent):
            if child.tag == INCLUDE:
                parent[index] = ET.Element(SVG + "defs")
                included = (path.parent / child.get("href")).resolve()
                if included not in sources:
                    parent[index].extend(load(included, sources).findall(SVG + "defs"))
    return root


def view_box(picture):
    left, top, width, height = map(float, picture.get("viewBox").replace(",", " ").split())
    if width % 1 or height % 1:
        sys.exit(f"{picture.attrib}: a picture is a whole number of points wide and high")
    return left, top, int(width), int(height)


def render(sheet, placed, width, height, out, name):
    """Draws the (picture, x, y) entries of `placed` on one canvas and writes it to both sets."""
    canvas = ET.Element(SVG + "svg", width=str(width), height=str(height))
    canvas.extend(sheet.findall(SVG + "style") + sheet.findall(SVG + "defs"))
    for picture, x, y in placed:
        _, _, w, h = view_box(picture)
        picture = copy.copy(picture)
        picture.attrib = dict(picture.attrib, x=str(x), y=str(y), width=str(w), height=str(h))
        canvas.append(picture)
    for zoom, folder in SETS.items():
        target = out / folder / name
        target.parent.mkdir(parents=True, exist_ok=True)
        command = ["rsvg-convert", "--zoom", str(zoom), "--output", target]
        subprocess.run(command, input=ET.tostring(canvas), check=True)


def pack(parts):
    """Lays the parts out in rows, tallest first, on a page that is roughly square."""
    sizes = {part: [side + GUTTER for side in view_box(part)[2:]] for part in parts}
    area = sum(w * h for w, h in sizes.values())
    width = GUTTER + max(int(math.sqrt(area) * 1.1), *(w for w, _ in sizes.values()))
    placed, x, y, row_height = [], GUTTER, GUTTER, 0
    for part in sorted(parts, key=lambda part: -sizes[part][1]):
        w, h = sizes[part]
        if x + w > width:
            x, y, row_height = GUTTER, y + row_height, 0
        placed.append((part, x, y))
        x, row_height = x + w, max(row_height, h)
    return placed, width, y + row_height


def export_atlas(sheet, out):
    name = sheet.get("data-atlas")
    placed, width, height = pack([part for part in sheet if part.get("data-part")])
    render(sheet, placed, width, height, out, name + ".png")
    lines = [name + ".png"]
    for part, x, y in placed:
        left, top, w, h = view_box(part)
        lines.append(f"{part.get('data-part')} {x} {y} {w} {h} {0 - left:g} {0 - top:g}")
    (out / (name + ".atlas")).write_text("\n".join(lines) + "\n")


def export(path, out):
    """Exports one sheet and returns the files that it was made from."""
    sources = []
    sheet = load(path.resolve(), sources)
    for picture in sheet:
        if picture.get("data-file"):
            _, _, width, height = view_box(picture)
            render(sheet, [(picture, 0, 0)], width, height, out, picture.get("data-file"))
    if sheet.get("data-atlas"):
        export_atlas(sheet, out)
    return sources


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sheets", type=Path, nargs="+")
    parser.add_argument("--out", type=Path, required=True, help="the assets folder")
    parser.add_argument("--stamp", type=Path, help="touched on success; STAMP.d lists the sources")
    args = parser.parse_args()
    sources = [source for sheet in args.sheets for source in export(sheet, args.out)]
    if args.stamp:
        target, *needs = [str(path).replace(" ", "\\ ") for path in [args.stamp, *sources]]
        args.stamp.parent.mkdir(parents=True, exist_ok=True)
        Path(f"{args.stamp}.d").write_text(f"{target}: {' '.join(needs)}\n")
        args.stamp.touch()


if __name__ == "__main__":
    main()
