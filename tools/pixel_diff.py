#!/usr/bin/python3
"""Compares the driver's screenshots of every screen between two builds, or a build and a set of
shots kept from before, pixel by pixel.

Each side is a game binary, whose shots are taken into OUTPUT/before or OUTPUT/after by the
screenshot scripts (tools/screenshots.py, flow_screenshots.py and text_screenshots.py, on a fixed
device clock), or a folder of shots taken so before. OUTPUT/summary.md lists every shot with its
count of changed pixels and its largest channel difference; every shot that changed gets a picture
in OUTPUT/differences: the new shot faded, the changed pixels marked (blue up to 32 levels of 255,
red for more) and a red frame around each group of them. Exits 1 when any shot changed, appeared
or went, 2 when the comparison could not be made.

Usage: tools/pixel_diff.py BEFORE AFTER OUTPUT
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops, ImageDraw

TOOLS = pathlib.Path(__file__).resolve().parent
# Each script with the folder under the set that it is given.
SHOT_SCRIPTS = (("screenshots.py", "."), ("flow_screenshots.py", "flow"), ("text_screenshots.py", "."))
CLOCK = "2026-06-01T12:00:00Z"
SMALL_CHANGE = 32  # levels of 255: up to this a change is faint (a gradient band, a soft rim)
SMALL_COLOUR, LARGE_COLOUR, FRAME_COLOUR = (0, 90, 255), (230, 0, 0), (230, 0, 0)
REGION_TILE = 32  # pixels: changes closer than about this share a frame
FADE = 0.7  # how far the shot under the marks is faded towards white


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(2)


def take_shots(binaries_and_folders):
    """Runs every screenshot script for every binary at once; each set goes into its own folder.

    Each binary draws its sprites into a sprite cache of its own, so that neither reads the
    other's rasters."""
    running, caches = [], []
    for binary, folder in binaries_and_folders:
        shutil.rmtree(folder, ignore_errors=True)
        caches.append(tempfile.TemporaryDirectory(prefix="torsigrid-shots-cache-"))
        env = dict(os.environ, TORSIGRID_SCREENSHOT_CLOCK=CLOCK, XDG_CACHE_HOME=caches[-1].name)
        for script, under in SHOT_SCRIPTS:
            (folder / under).mkdir(parents=True, exist_ok=True)
            command = [sys.executable, str(TOOLS / script), str(binary), str(folder / under)]
            running.append((command, subprocess.Popen(command, env=env)))
    failed = [" ".join(command) for command, process in running if process.wait() != 0]
    for cache in caches:
        cache.cleanup()
    if failed:
        fail("screenshots failed: " + "; ".join(failed))


def shot_set(side, output, name):
    """The folder of shots for one side: a folder as given, or a binary's shots taken into OUTPUT/NAME."""
    path = pathlib.Path(side)
    if path.is_dir():
        return path, None
    if not path.is_file():
        fail(f"{side} is neither a game binary nor a folder of shots")
    return output / name, path.resolve()


def shots_in(folder):
    return {path.relative_to(folder).as_posix() for path in folder.rglob("*.png")}


def largest_channel_change(before, after):
    """Per pixel, the largest difference of its four channels, as one greyscale image."""
    bands = ImageChops.difference(before, after).split()
    largest = bands[0]
    for band in bands[1:]:
        largest = ImageChops.lighter(largest, band)
    return largest


def changed_areas(change):
    """The boxes around each group of changes: tiles of REGION_TILE pixels with a change in them,
    joined where they touch, each box then shrunk to the changed pixels in it."""
    columns, rows = -(-change.width // REGION_TILE), -(-change.height // REGION_TILE)
    # In floating point, so that a single changed pixel does not average away to nothing.
    tiles = change.point(lambda v: 255 if v else 0).convert("F").resize((columns, rows), Image.BOX)
    pending = {(index % columns, index // columns) for index, value in enumerate(tiles.getdata()) if value > 0}
    areas = []
    while pending:
        group, frontier = set(), [pending.pop()]
        while frontier:
            x, y = frontier.pop()
            group.add((x, y))
            for neighbour in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                if neighbour in pending:
                    pending.remove(neighbour)
                    frontier.append(neighbour)
        xs, ys = [x for x, _ in group], [y for _, y in group]
        left, top = min(xs) * REGION_TILE, min(ys) * REGION_TILE
        inner = change.crop((left, top, (max(xs) + 1) * REGION_TILE, (max(ys) + 1) * REGION_TILE)).getbbox()
        areas.append((left + inner[0], top + inner[1], left + inner[2], top + inner[3]))
    return areas


def difference_picture(after, change):
    faded = Image.blend(after.convert("RGB"), Image.new("RGB", after.size, (255, 255, 255)), FADE)
    faded.paste(SMALL_COLOUR, mask=change.point(lambda v: 255 if 0 < v <= SMALL_CHANGE else 0))
    faded.paste(LARGE_COLOUR, mask=change.point(lambda v: 255 if v > SMALL_CHANGE else 0))
    # A frame around each group of changes, so a few pixels stand out on a shot seen reduced.
    margin = max(after.size) // 100
    draw = ImageDraw.Draw(faded)
    for left, top, right, bottom in changed_areas(change):
        draw.rectangle((left - margin, top - margin, right + margin, bottom + margin), outline=FRAME_COLOUR,
                       width=max(2, margin // 3))
    return faded


def compare(before_folder, after_folder, name, pictures):
    """(changed pixels, largest channel difference, note) of one shot; a picture when it changed."""
    with Image.open(before_folder / name) as before_file, Image.open(after_folder / name) as after_file:
        before, after = before_file.convert("RGBA"), after_file.convert("RGBA")
    if before.size != after.size:
        return None, None, f"size {before.width}x{before.height} became {after.width}x{after.height}"
    change = largest_channel_change(before, after)
    unchanged = change.histogram()[0]
    changed = before.width * before.height - unchanged
    if not changed:
        return 0, 0, ""
    picture = pictures / name
    picture.parent.mkdir(parents=True, exist_ok=True)
    difference_picture(after, change).save(picture)
    return changed, change.getextrema()[1], f"[picture](differences/{name})"


def summary(before, after, taken, rows, only_before, only_after):
    changed = [row for row in rows if row[1] != 0]
    clock = f" Shots taken here on the device clock {CLOCK}." if taken else ""
    lines = ["# Pixel differences", "",
             f"Before: `{before}`. After: `{after}`.{clock}", "",
             f"{len(rows)} shots compared, {len(changed)} changed; {len(only_before)} only before, "
             f"{len(only_after)} only after.", "",
             "| shot | changed pixels | largest channel difference | |", "|---|---|---|---|"]
    for name, count, largest, note in rows:
        if count is None:
            lines.append(f"| `{name}` | | | {note} |")
        else:
            lines.append(f"| `{name}` | {count} | {largest} | {note} |")
    for label, names in (("Only before", only_before), ("Only after", only_after)):
        if names:
            lines += ["", f"{label}: " + ", ".join(f"`{name}`" for name in sorted(names)) + "."]
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 4:
        fail(__doc__.strip())
    output = pathlib.Path(sys.argv[3])
    before_folder, before_binary = shot_set(sys.argv[1], output, "before")
    after_folder, after_binary = shot_set(sys.argv[2], output, "after")
    output.mkdir(parents=True, exist_ok=True)
    taken = [(binary, folder) for binary, folder in ((before_binary, before_folder), (after_binary, after_folder))
             if binary]
    take_shots(taken)
    pictures = output / "differences"
    shutil.rmtree(pictures, ignore_errors=True)
    before_names, after_names = shots_in(before_folder), shots_in(after_folder)
    rows = [(name, *compare(before_folder, after_folder, name, pictures))
            for name in sorted(before_names & after_names)]
    only_before, only_after = before_names - after_names, after_names - before_names
    text = summary(sys.argv[1], sys.argv[2], bool(taken), rows, only_before, only_after)
    (output / "summary.md").write_text(text)
    changed = [row for row in rows if row[1] != 0]
    print(f"{len(rows)} shots compared, {len(changed)} changed, {len(only_before)} only before, "
          f"{len(only_after)} only after: {output / 'summary.md'}")
    sys.exit(1 if changed or only_before or only_after else 0)


if __name__ == "__main__":
    main()
