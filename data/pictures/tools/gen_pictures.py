#!/usr/bin/env python3
"""Writes the SVG drawings of the program's pictures into data/pictures.

The generated SVG files are committed; the build only renders them to PNG, so
run this script again after changing a drawing here.

    python3 tools/gen_pictures.py            write every drawing
    python3 tools/gen_pictures.py --sheet F  also write a contact sheet F (for review)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import brand  # noqa: E402
import illustr_output  # noqa: E402
import illustr_sections  # noqa: E402
import illustr_topviews as top  # noqa: E402
import threadmill_details  # noqa: E402
import threadmill_types  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write(folder, name, svg, written):
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    svg.save(os.path.join(ROOT, folder, name))
    written.append((f"{folder}/{name}", svg))


def sheet(items, columns, path):
    """All drawings side by side in one SVG, for looking them over."""
    cell_w = max(svg.width for _, svg in items) + 10
    cell_h = max(svg.height for _, svg in items) + 10
    rows = (len(items) + columns - 1) // columns
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{cell_w * columns}" '
           f'height="{cell_h * rows}" viewBox="0 0 {cell_w * columns} {cell_h * rows}">',
           f'<rect width="{cell_w * columns}" height="{cell_h * rows}" fill="#0f3f7a"/>']
    for i, (_, svg) in enumerate(items):
        x, y = (i % columns) * cell_w + 5, (i // columns) * cell_h + 5
        out.append(f'<g transform="translate({x},{y})">')
        out += svg.items
        out.append("</g>")
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def illustrations():
    """(resource number, svg) of the picture area's illustrations."""
    return [
        (223, illustr_sections.internal()),
        (224, illustr_sections.external()),
        (145, illustr_sections.continuous()),
        (135, illustr_sections.stairs()),
        (147, top.milling("Conventional milling, left hand", climb=False, right_hand=False)),
        (148, top.milling("Conventional milling, right hand", climb=False, right_hand=True)),
        (149, top.milling("Climb milling, left hand", climb=True, right_hand=False)),
        (150, top.milling("Climb milling, right hand", climb=True, right_hand=True)),
        (225, top.passes(1)),
        (220, top.passes(2)),
        (221, top.passes(3)),
        (222, top.passes(4)),
        (1059, top.compensation(periphery=False)),
        (1060, top.compensation(periphery=True)),
        (1101, illustr_sections.continuous_external()),
        (1102, illustr_sections.stairs_external()),
        (1103, top.milling("Conventional milling, left hand, around a stud", climb=False,
                           right_hand=False, external=True)),
        (1104, top.milling("Conventional milling, right hand, around a stud", climb=False,
                           right_hand=True, external=True)),
        (1105, top.milling("Climb milling, left hand, around a stud", climb=True,
                           right_hand=False, external=True)),
        (1106, top.milling("Climb milling, right hand, around a stud", climb=True,
                           right_hand=True, external=True)),
        (1107, top.passes(1, external=True)),
        (1108, top.passes(2, external=True)),
        (1109, top.passes(3, external=True)),
        (1110, top.passes(4, external=True)),
        (1111, top.compensation(periphery=False, external=True)),
        (1112, top.compensation(periphery=True, external=True)),
        (1113, illustr_sections.internal_taper()),
        (1114, illustr_sections.external_taper()),
    ] + illustr_output.samples()


# Where the window shows each illustration (picture index of the picture area).
ILLUSTRATION_USE = {
    145: "picture area, page 2: pass type list focused with continuous passes (index 0, 1)",
    135: "picture area, page 2: pass type list focused with stair passes (index 2)",
    147: "picture area, page 2: conventional milling, left hand (index 3)",
    148: "picture area, page 2: conventional milling, right hand (index 4)",
    149: "picture area, page 2: climb milling, left hand (index 5)",
    150: "picture area, page 2: climb milling, right hand (index 6)",
    155: "picture area, page 3 while the radius compensation list is not focused, FANUC-style "
         "control, compensation chosen (index 7)",
    225: "picture area, page 2: number of passes focused, 1 pass (index 8)",
    220: "picture area, page 2: number of passes focused, 2 passes (index 9)",
    221: "picture area, page 2: number of passes focused, 3 passes (index 10)",
    222: "picture area, page 2: number of passes focused, 4 passes (index 11)",
    223: "picture area, page 0: internal thread (index 12)",
    224: "picture area, page 0: external thread (index 13)",
    1059: "picture area, page 3: radius compensation list focused, tool tip (index 14)",
    1060: "picture area, page 3: radius compensation list focused, tool periphery (index 15)",
    1101: "picture area, page 2, external thread: as index 0 and 1 (index 16)",
    1102: "picture area, page 2, external thread: as index 2 (index 17)",
    1103: "picture area, page 2, external thread: as index 3 (index 18)",
    1104: "picture area, page 2, external thread: as index 4 (index 19)",
    1105: "picture area, page 2, external thread: as index 5 (index 20)",
    1106: "picture area, page 2, external thread: as index 6 (index 21)",
    1107: "picture area, page 2, external thread: as index 8 (index 22)",
    1108: "picture area, page 2, external thread: as index 9 (index 23)",
    1109: "picture area, page 2, external thread: as index 10 (index 24)",
    1110: "picture area, page 2, external thread: as index 11 (index 25)",
    1111: "picture area, page 3, external thread: as index 14 (index 26)",
    1112: "picture area, page 3, external thread: as index 15 (index 27)",
    1113: "picture area, page 0: internal taper pipe thread (index 28)",
    1114: "picture area, page 0: external taper pipe thread (index 29)",
}
# The other sample programs of page 3, shown while the radius compensation list is not
# focused: by the chosen control's dialect, without and with compensation (index 30 to 41).
for _index, _number in enumerate(range(1115, 1127), start=30):
    ILLUSTRATION_USE[_number] = (f"picture area, page 3 while the radius compensation list is "
                                 f"not focused (index {_index})")


def entries():
    """(svg folder, svg name, svg, [(png, width, height)], where it is shown)."""
    out = []
    for number, svg in illustrations():
        out.append(("illustrations", f"illustration_{number}.svg", svg,
                    [(f"pictures/illustration_{number}.png", 300, 300)],
                    ILLUSTRATION_USE[number]))
    for number, svg in threadmill_types.types():
        out.append(("threadmills", f"type_{number}.svg", svg,
                    [(f"pictures/type_{number}.png", 420, 200)],
                    f"banner area, page 1, left half: type picture {number - 161} "
                    f"(catalogue picture column {number - 160})"))
    for (number, svg), code in zip(threadmill_details.details(), threadmill_details.CODES):
        out.append(("threadmills", f"detail_{number}.svg", svg,
                    [(f"pictures/detail_{number}.png", 420, 200)],
                    f"banner area, page 1, right half: detail picture {number - 181} "
                    f"(catalogue detail code {code})"))
    out.append(("title", "close.svg", brand.title_close(),
                [("pictures/title_close.png", 16, 16)], "title area: close button"))
    out.append(("title", "minimize.svg", brand.title_minimize(),
                [("pictures/title_minimize.png", 16, 16)], "title area: minimize button"))
    out.append(("title", "product_logo.svg", brand.product_logo(),
                [("pictures/product_logo.png", 155, 24)], "title area, centred at the top"))
    out.append(("title", "maker_logo.svg", brand.maker_logo(),
                [("pictures/maker_logo.png", 24, 24)],
                "title area, left of the minimize button"))
    out.append(("icon", "program_icon.svg", brand.program_icon(),
                [(f"pictures/program_icon_{n}.png", n, n) for n in (256, 128, 64, 48)],
                "window and task bar icon, About dialog, minimized window"))
    out.append(("icon", "program_icon_small.svg", brand.program_icon_small(),
                [(f"pictures/program_icon_{n}.png", n, n) for n in (32, 24, 16)],
                "the program icon at small sizes"))
    out.append(("sheet", "setup_sheet_top.svg", brand.setup_sheet_top(),
                [("pictures/setup_sheet_top.png", brand.SHEET_W, brand.SHEET_TOP_H)],
                "setup sheet, embedded at the top"))
    out.append(("sheet", "setup_sheet_bottom.svg", brand.setup_sheet_bottom(),
                [("pictures/setup_sheet_bottom.png", brand.SHEET_W, brand.SHEET_BOTTOM_H)],
                "setup sheet, embedded at the bottom"))
    for n, svg in enumerate((brand.banner_solid(), brand.banner_taper(),
                             brand.banner_indexable()), start=1):
        out.append(("banners", f"banner_{n}.svg", svg,
                    [(f"banners/banner_{n}.png", 840, 200)],
                    f"banner strip, banner {n - 1} of the rotation (link line {n})"))
    return out


README_HEAD = """# Pictures

Every picture of the program is drawn here as an SVG file and rendered to PNG at
build time (`vh_svg_to_png`, built from `svg_to_png.cpp`) into the program folder.
The SVG files are written by `tools/gen_pictures.py` (python3, no extra modules) and
committed; the build does not run the script. After changing a drawing in `tools/`,
run `python3 tools/gen_pictures.py` and commit the script and the SVG files together.
This list is written by the same script.

Colours: ink #1b2a3a, carbide #b9c5d5, steel body #7f91ab, insert #d9a521, toolpath
and feed #e0730d, spindle rotation #1453a4, coolant #2aa6d8, workpiece #e4e8ee; the
window's blue (20,83,164) and dark blue (15,63,122) frame them. Labels are letters,
numbers and G codes only, so the pictures serve every interface language.

The tests `pictures.*` check that the converter runs without a display and that every
PNG has the size listed below (`check_png_size.cmake`).

`banners/banner_links.txt` is copied beside the banners: one web address per line,
line n belongs to `banner_n.png`.

| PNG in the program folder | Size | Source | Shows | Where |
|---|---|---|---|---|
"""


def write_readme(items):
    lines = [README_HEAD.rstrip("\n")]
    for folder, name, svg, pngs, where in items:
        for png, w, h in pngs:
            lines.append(f"| `{png}` | {w}x{h} | `{folder}/{name}` | {svg.title} | {where} |")
    with open(os.path.join(ROOT, "README.md"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def main():
    items = entries()
    written = []
    for folder, name, svg, _, _ in items:
        write(folder, name, svg, written)
    write_readme(items)
    if "--sheet" in sys.argv:
        i = sys.argv.index("--sheet")
        target = sys.argv[i + 1]
        prefix = sys.argv[i + 2] if len(sys.argv) > i + 2 else ""
        chosen = [w for w in written if w[0].startswith(prefix)]
        sheet(chosen, 3 if chosen and chosen[0][1].width > 300 else 4, target)
    print(f"{len(written)} drawings written")


if __name__ == "__main__":
    main()
