#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Measures the contrast of what the showcase pictures show.

For every X.png in the folder with its list X.json (written beside it by
--showcase), it measures, as WCAG 2 defines the ratio of relative luminances:
  - each text against what lies under it: the text's own colour against the
    commonest colour of its box once its letters are left out; at least 4.5:1;
  - each control against the table around it: its rim (the most contrasting
    tenth of a band just inside its box) against the typical pixel of a
    band just outside; at least 3:1;
  - the playable cards against the ruled-out ones of the hand: their typical
    face pixels; at least 3:1.
It prints every pair it measured and exits 1 when one falls short.

    scripts/contrast.py build/showcase
"""
import json
import os
import struct
import sys
import zlib

TEXT_MINIMUM = 4.5
CONTROL_MINIMUM = 3.0


def read_png(path):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG"
    at, idat, width, height, kind = 8, b"", 0, 0, 0
    while at < len(data):
        length, tag = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and kind in (2, 6), path + ": only 8-bit RGB or RGBA"
        elif tag == b"IDAT":
            idat += body
        at += 12 + length
    channels = 3 if kind == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind_of_filter, line = line[0], bytearray(line[1:])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind_of_filter == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind_of_filter == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind_of_filter == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def channel(c):
    c /= 255.0
    return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4


def luminance(rgb):
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def ratio(a, b):
    hi, lo = max(a, b), min(a, b)
    return (hi + 0.05) / (lo + 0.05)


def pixels(picture, box, inset=0):
    width, height, rows = picture
    x, y, w, h = box
    x0, y0 = max(0, int(x + inset)), max(0, int(y + inset))
    x1, y1 = min(width, int(x + w - inset)), min(height, int(y + h - inset))
    return [rows[j][i] for j in range(y0, y1) for i in range(x0, x1)]


def band(picture, box, gap=3, thickness=5):
    """The pixels of a band just outside the box."""
    x, y, w, h = box
    outer = pixels(picture, (x - gap - thickness, y - gap - thickness, w + 2 * (gap + thickness), h + 2 * (gap + thickness)))
    inner = set(pixels(picture, (x - gap, y - gap, w + 2 * gap, h + 2 * gap)))
    return [p for p in outer if p not in inner] or outer


def typical(lums):
    lums = sorted(lums)
    return lums[len(lums) // 2] if lums else 0.0


def perimeter(picture, box, depth=2):
    """The pixels of the box's own edge, a few pixels deep: a label's letters
    keep off its edge, so these are what lies under the text."""
    x, y, w, h = box
    whole = pixels(picture, box)
    inner = set(pixels(picture, (x + depth, y + depth, w - 2 * depth, h - 2 * depth)))
    return [p for p in whole if p not in inner] or whole


def text_contrast(picture, item):
    """The text's colour against what lies under it: the commonest colour of
    its box once the letters and their smoothed edges are left out."""
    text = luminance(tuple(round(c * 255) for c in item["colour"]))
    bins = {}
    for p in pixels(picture, item["box"]):
        lum = luminance(p)
        if ratio(lum, text) < 1.5:
            continue
        bins.setdefault((p[0] // 16, p[1] // 16, p[2] // 16), []).append(lum)
    if not bins:
        return None
    under = max(bins.values(), key=len)
    return ratio(text, sum(under) / len(under))


def control_contrast(picture, item):
    """A control's edge against the table around it: the most contrasting
    tenth of a band just inside its box (its rim) against the typical pixel
    of a band just outside."""
    outside = typical([luminance(p) for p in band(picture, item["box"])])
    edge = sorted(ratio(luminance(p), outside) for p in perimeter(picture, item["box"], depth=6))
    if not edge:
        return None
    return edge[len(edge) * 9 // 10]


def measure(folder):
    short = 0
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        png = os.path.join(folder, name[:-5] + ".png")
        if not os.path.exists(png):
            continue
        picture = read_png(png)
        items = json.load(open(os.path.join(folder, name)))
        print(f"== {name[:-5]}.png")
        rows = []
        captions = {}
        for item in items:
            if item["kind"] == "text":
                value = text_contrast(picture, item)
                if value is not None:
                    rows.append((f"text \"{item['text'][:40]}\" ({item['name']}) on what lies under it", value, TEXT_MINIMUM))
            elif item["kind"] == "control":
                value = control_contrast(picture, item)
                if value is not None:
                    captions[item["name"]] = value
        for control, value in captions.items():
            rows.append((f"control {control} against the table around it", value, CONTROL_MINIMUM))
        playable = [luminance(p) for i in items if i["kind"] == "playable" for p in pixels(picture, i["box"], inset=6)]
        ruled = [luminance(p) for i in items if i["kind"] == "ruledout" for p in pixels(picture, i["box"], inset=6)]
        if playable and ruled:
            rows.append(("playable cards against ruled-out cards", ratio(typical(playable), typical(ruled)), CONTROL_MINIMUM))
        for what, value, minimum in rows:
            ok = value >= minimum
            short += 0 if ok else 1
            print(f"  {'ok  ' if ok else 'LOW '} {value:5.2f}:1 (>= {minimum}) {what}")
    return short


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/showcase"
    failures = measure(folder)
    print(f"{failures} pair(s) below the minimum" if failures else "every pair measured meets its minimum")
    sys.exit(1 if failures else 0)
