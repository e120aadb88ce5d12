#!/usr/bin/python3
"""Finishes the built site: the CJK fonts' own package, the icons, the service worker's file list
and the compressed copies. site.py SITE_DIR SOURCE_DIR CJK_FONT_DIR"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

FILE_PACKAGER = "/usr/share/emscripten/tools/file_packager.py"
CJK_FACES = ["NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"]
# Fetched with the page on a first visit; the CJK fonts come later, when a CJK language shows.
FIRST_VISIT = ["./", "index.html", "page.js", "manifest.webmanifest", "logo.svg", "icon-192.png", "icon-512.png",
               "torsigrid.js", "torsigrid.wasm", "torsigrid.data"]
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".svg")


def newest_change(folder):
    return max(os.path.getmtime(os.path.join(d, n)) for d, _, names in os.walk(folder) for n in names)


def package_cjk_fonts(site, source, font_dir):
    """The CJK faces cut down to the game's characters, in a package of their own."""
    out = os.path.join(site, "cjk-fonts.data")
    assets = os.path.join(source, "assets")
    fonts = [os.path.join(font_dir, name) for name in CJK_FACES]
    inputs = fonts + [os.path.join(os.path.dirname(__file__), "font_subset.py")]
    changed = max(newest_change(assets), *(os.path.getmtime(i) for i in inputs))
    if os.path.exists(out) and changed <= os.path.getmtime(out):
        return
    cut_dir = os.path.join(os.path.dirname(site), "cjk-fonts")
    os.makedirs(cut_dir, exist_ok=True)
    sources = []
    for font in fonts:
        cut = os.path.join(cut_dir, os.path.basename(font))
        subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), "font_subset.py"), font, assets, cut],
                       check=True)
        sources.append(cut)
    packed = subprocess.run([sys.executable, FILE_PACKAGER, out, "--js-output=" + os.path.join(site, "cjk-fonts.js")]
                            + ["--preload", *[f"{s}@/fonts/{os.path.basename(s)}" for s in sources]],
                            capture_output=True, text=True)
    # Its advice on how to link the main program is printed every time; only a failure is news.
    if packed.returncode != 0:
        sys.exit(packed.stderr)


def render_icons(site, source):
    """The installed app's icons on the palette's background; the page itself shows the logo."""
    logo = os.path.join(source, "assets", "Sprites", "logo.svg")
    shutil.copyfile(logo, os.path.join(site, "logo.svg"))
    for size in (192, 512):
        out = os.path.join(site, f"icon-{size}.png")
        if not os.path.exists(out) or os.path.getmtime(out) < os.path.getmtime(logo):
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-b", "#1B1C4A", "-o", out, logo],
                           check=True)


def write_service_worker(site):
    digest = hashlib.sha256()
    for name in FIRST_VISIT[1:] + ["cjk-fonts.js", "cjk-fonts.data"]:
        with open(os.path.join(site, name), "rb") as f:
            digest.update(f.read())
    path = os.path.join(site, "sw.js")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(FIRST_VISIT))
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def compress(site):
    for name in os.listdir(site):
        path = os.path.join(site, name)
        if not name.endswith(COMPRESSED):
            continue
        out = path + ".gz"
        if os.path.exists(out) and os.path.getmtime(out) >= os.path.getmtime(path):
            continue
        with open(path, "rb") as f, open(out + ".part", "wb") as raw:
            # No name or time inside, so the same site gives the same bytes.
            with gzip.GzipFile(filename="", mode="wb", fileobj=raw, compresslevel=9, mtime=0) as z:
                z.write(f.read())
        os.replace(out + ".part", out)


def main():
    site, source, font_dir = sys.argv[1:4]
    package_cjk_fonts(site, source, font_dir)
    render_icons(site, source)
    write_service_worker(site)
    compress(site)


if __name__ == "__main__":
    main()
