#!/usr/bin/env python3
"""Generates the main window's pictures and the program icon.

Writes into app/resources/ (or the folder given as the only argument):
  Image2.Picture.jpg   1024 x 768  cloudy sky over a turquoise sea (background)
  Image3.Picture.jpg    395 x 38   water banner "Lullowave - Sonimira"
  Image4.Picture.jpg    397 x 48   sky banner "Rychlá, účinná relaxace přírodními zvuky"
  FrmMain.Icon.ico      16, 24, 32 and 48 pixels, 256 colours each
  Image1.Picture.ico    the same icon, shown in the window

Needs ImageMagick's `convert` and nothing else. Noise is seeded, so the
output is the same on every run with the same ImageMagick.
"""
import math
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "app", "resources")
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def run(*args):
    subprocess.run(["convert", *args], check=True)


def soft_noise(path, width, height, cells_x, cells_y, seed, blur):
    """Smooth grey noise: random cells scaled up and blurred."""
    run("-size", f"{cells_x}x{cells_y}", "xc:gray50", "-seed", str(seed), "+noise", "Random",
        "-colorspace", "gray", "-filter", "Gaussian", "-resize", f"{width}x{height}!",
        "-blur", f"0x{blur}", "-auto-level", path)


def sky(path, width, height, seed, top="#4d8ccc", bottom="#dcedf8", cloudiness=(50, 82)):
    """A blue gradient with soft white clouds."""
    with tempfile.TemporaryDirectory() as tmp:
        grad = os.path.join(tmp, "grad.png")
        mask = os.path.join(tmp, "mask.png")
        fine = os.path.join(tmp, "fine.png")
        run("-size", f"{width}x{height}", f"gradient:{top}-{bottom}", grad)
        soft_noise(mask, width, height, max(4, width // 48), max(3, height // 40), seed, max(2, height // 14))
        soft_noise(fine, width, height, max(8, width // 16), max(6, height // 16), seed + 1, max(1, height // 40))
        # Big puffs plus a little texture; the levels leave blue sky between.
        run(mask, fine, "-compose", "blend", "-define", "compose:args=25", "-composite",
            "-level", f"{cloudiness[0]}%,{cloudiness[1]}%", "-blur", f"0x{max(1, height // 60)}", mask)
        run(grad, "(", "-size", f"{width}x{height}", "xc:#fbfdff", ")", mask,
            "-compose", "over", "-composite", path)


def sea(path, width, height, seed, near="#0f6f7f", far="#58d0c8", wave_strength=22):
    """A turquoise gradient (light at the horizon) with long, low waves."""
    with tempfile.TemporaryDirectory() as tmp:
        grad = os.path.join(tmp, "grad.png")
        waves = os.path.join(tmp, "waves.png")
        run("-size", f"{width}x{height}", f"gradient:{far}-{near}", grad)
        # Cells much wider than tall make horizontal swell.
        soft_noise(waves, width, height, max(6, width // 40), max(8, height // 6), seed, 1.2)
        # Squeeze the noise around mid grey: soft light leaves mid grey alone,
        # so the narrower the range, the calmer the water.
        run(waves, "-sigmoidal-contrast", "6x50%", "+level", f"{50 - wave_strength}%,{50 + wave_strength}%", waves)
        run(grad, waves, "-compose", "softlight", "-composite", path)


def background(path):
    width, height, horizon = 1024, 768, 300
    with tempfile.TemporaryDirectory() as tmp:
        top = os.path.join(tmp, "sky.png")
        bottom = os.path.join(tmp, "sea.png")
        sky(top, width, horizon, seed=11)
        sea(bottom, width, height - horizon, seed=21, wave_strength=8)
        # A faint haze along the horizon joins sky and sea.
        run(top, bottom, "-append",
            "(", "-size", f"{width}x40", "gradient:#ffffff00-#ffffff80", "-size", f"{width}x40",
            "gradient:#ffffff80-#ffffff00", "-append", ")",
            "-geometry", f"+0+{horizon - 40}", "-compose", "over", "-composite",
            "-quality", "88", "-sampling-factor", "2x2", "-strip", path)


def banner(path, width, height, texture, text, pointsize):
    with tempfile.TemporaryDirectory() as tmp:
        base = os.path.join(tmp, "base.png")
        texture(base, width, height)
        run(base,
            # A soft shadow, then the text itself.
            "(", "-size", f"{width}x{height}", "xc:none", "-font", BOLD_FONT, "-pointsize", str(pointsize),
            "-gravity", "center", "-fill", "#00304080", "-annotate", "+1+1", text, "-blur", "0x1.5", ")",
            "-compose", "over", "-composite",
            "-font", BOLD_FONT, "-pointsize", str(pointsize), "-gravity", "center",
            "-fill", "white", "-annotate", "+0+0", text,
            "-quality", "92", "-strip", path)


def icon_master(path, size):
    """The icon at `size`: a round window onto sky and sea with a white wave."""
    s = size
    r = s * 0.46
    c = s / 2
    with tempfile.TemporaryDirectory() as tmp:
        scene = os.path.join(tmp, "scene.png")
        run("-size", f"{s}x{s // 2}", "gradient:#3f86d0-#bfe3f7",
            "-size", f"{s}x{s - s // 2}", "gradient:#4fd0c4-#0b6a7c", "-append", scene)
        # One and a half periods of a sine across the disc.
        points = []
        for i in range(41):
            x = c - r + 2 * r * i / 40
            y = s * 0.60 - s * 0.07 * math.sin(3 * math.pi * i / 40)
            points.append(f"{x:.1f},{y:.1f}")
        wave = "polyline " + " ".join(points)
        run(scene, "-fill", "none", "-stroke", "white", "-strokewidth", f"{s * 0.075:.1f}",
            "-draw", wave,
            "-fill", "#fff6c8", "-stroke", "none",
            "-draw", f"circle {s * 0.66:.1f},{s * 0.30:.1f} {s * 0.66 + s * 0.08:.1f},{s * 0.30:.1f}",
            "(", "-size", f"{s}x{s}", "xc:none", "-fill", "white",
            "-draw", f"circle {c},{c} {c + r:.1f},{c}", ")",
            "-compose", "dstin", "-composite",
            "(", "-size", f"{s}x{s}", "xc:none", "-fill", "none", "-stroke", "#0a4f66",
            "-strokewidth", f"{max(1.0, s * 0.035):.1f}", "-draw", f"circle {c},{c} {c + r:.1f},{c}", ")",
            "-compose", "over", "-composite", path)


def rgba_pixels(path, size):
    """The picture scaled to size x size, reduced to at most 255 colours
    (index 0 stays free for transparent pixels), as RGBA bytes."""
    raw = subprocess.run(["convert", path, "-resize", f"{size}x{size}", "-channel", "A",
                          "-threshold", "50%", "+channel", "-dither", "None", "-colors", "255",
                          "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
    assert len(raw) == size * size * 4
    return raw


def ico_image(raw, size):
    """One 8-bit icon image: BITMAPINFOHEADER, palette, colour rows and the
    transparency mask, both bottom-up."""
    palette = [(0, 0, 0)]
    index = {}
    pixels = []
    for i in range(size * size):
        r, g, b, a = raw[4 * i:4 * i + 4]
        if a < 128:
            pixels.append(None)
            continue
        key = (r, g, b)
        if key not in index:
            index[key] = len(palette)
            palette.append(key)
        pixels.append(index[key])
    assert len(palette) <= 256, len(palette)
    palette += [(0, 0, 0)] * (256 - len(palette))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 8, 0, 0, 0, 0, 256, 0)
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    row_bytes = (size + 3) & ~3
    mask_bytes = ((size + 31) // 32) * 4
    colour = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):
        row = pixels[y * size:(y + 1) * size]
        colour += bytes(p or 0 for p in row) + bytes(row_bytes - size)
        bits = bytearray(mask_bytes)
        for x, p in enumerate(row):
            if p is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + pal + bytes(colour) + bytes(mask)


def write_icon(path, master):
    sizes = [16, 24, 32, 48]
    images = [ico_image(rgba_pixels(master, s), s) for s in sizes]
    out = bytearray(struct.pack("<HHH", 0, 1, len(sizes)))
    offset = 6 + 16 * len(sizes)
    for s, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s, s, 0, 0, 1, 8, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    with open(path, "wb") as f:
        f.write(out)


def main():
    os.makedirs(OUT, exist_ok=True)
    background(os.path.join(OUT, "Image2.Picture.jpg"))
    banner(os.path.join(OUT, "Image3.Picture.jpg"), 395, 38,
           lambda p, w, h: sea(p, w, h, seed=31, near="#127a88", far="#3fb8b4", wave_strength=45),
           "Lullowave - Sonimira", 21)
    banner(os.path.join(OUT, "Image4.Picture.jpg"), 397, 48,
           lambda p, w, h: sky(p, w, h, seed=41, top="#2a68b0", bottom="#5f9fd8", cloudiness=(60, 95)),
           "Rychlá, účinná relaxace přírodními zvuky", 17)
    with tempfile.TemporaryDirectory() as tmp:
        master = os.path.join(tmp, "icon.png")
        icon_master(master, 192)
        write_icon(os.path.join(OUT, "FrmMain.Icon.ico"), master)
    with open(os.path.join(OUT, "FrmMain.Icon.ico"), "rb") as src:
        data = src.read()
    with open(os.path.join(OUT, "Image1.Picture.ico"), "wb") as dst:
        dst.write(data)


if __name__ == "__main__":
    main()
