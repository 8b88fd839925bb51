"""The CSS gradient of the shaded image panel, drawn by headless Chromium at the image's own size,
against the image the plain click copies: within 2 per channel at every pixel where the image has
256 positions or more along its axis, exactly where it has fewer (bands with hard stops)."""

import base64
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402

SMOOTH_FROM = 256
SMOOTH_TOLERANCE = 2


def png_pixels(data):
    """The RGB rows of an 8-bit, non-interlaced RGB or RGBA PNG, as Chromium writes them."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour_type in (2, 6) and interlace == 0, (depth, colour_type)
            channels = 3 if colour_type == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(row[x * channels:x * channels + 3]) for x in range(width)])
        previous = row
    return rows


def drawn(browser, image):
    width, height = image["width"], image["height"]
    page = ("<!DOCTYPE html><style>html,body{margin:0}div{width:%dpx;height:%dpx;%s}</style><div></div>"
            % (width, height, image["css"]))
    with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False) as f:
        f.write(page)
    try:
        session = browser.open("file://" + f.name)
        browser.send("Emulation.setDeviceMetricsOverride",
                     {"width": max(width, 16), "height": max(height, 16), "deviceScaleFactor": 1,
                      "mobile": False}, session=session)
        shot = browser.send("Page.captureScreenshot",
                            {"format": "png", "clip": {"x": 0, "y": 0, "width": width, "height": height,
                                                        "scale": 1}}, session=session)
    finally:
        os.unlink(f.name)
    return png_pixels(base64.b64decode(shot["data"]))


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def main():
    chromium.find_or_skip()
    images = json.loads(subprocess.run([sys.argv[1], "gradient"], check=True, capture_output=True).stdout)
    failures = []
    with chromium.Chromium() as browser:
        for image in images:
            rows = drawn(browser, image)
            length = image["height"] if image["vertical"] else image["width"]
            allowed = SMOOTH_TOLERANCE if length >= SMOOTH_FROM else 0
            worst, where = -1, None
            for y, row in enumerate(rows):
                for x, pixel in enumerate(row):
                    want = hex_rgb(image["lines"][y if image["vertical"] else x])
                    off = max(abs(a - b) for a, b in zip(pixel, want))
                    if off > worst:
                        worst, where = off, (x, y, pixel, want)
            print(f"{image['name']}: {image['width']} x {image['height']}, at most {worst} off "
                  f"(allowed {allowed}), {len(image['css'])} characters")
            if worst > allowed:
                x, y, pixel, want = where
                failures.append(f"{image['name']}: pixel ({x}, {y}) is {pixel}, the image has {want}: "
                                f"{image['css']}")
    for failure in failures:
        print("FAILED", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
