"""Side-section illustrations: internal and external thread, parallel and taper, and
continuous and stair passes in a hole and around a stud."""

import math

import svgkit as k
import toolshape as ts

S = 300


def zigzag(cx, side, y_top, y_bot, r_in, r_out, pitch, phase=0.0, angle=60):
    """The thread profile of one wall from y_top down to y_bot (side -1 left, +1 right).

    The profile runs between radius r_in and r_out; phase shifts it along the axis.
    """
    depth = r_out - r_in
    w = depth * math.tan(math.radians(angle / 2))
    pts = []
    y = y_top - phase
    while y < y_bot:
        for dy, r in ((0, r_in), (pitch / 2 - w, r_in), (pitch / 2, r_out),
                      (pitch / 2 + w, r_in)):
            yy = y + dy
            if y_top <= yy <= y_bot:
                pts.append((cx + side * r, yy))
        y += pitch
    return pts


def break_line(svg, x0, x1, y, fill=k.PAPER):
    """A freehand break across a shank (a small wave), covering what lies above it."""
    wave = [(x0 - 2 + (x1 - x0 + 4) * i / 12, y + (3 if i % 2 else -3)) for i in range(13)]
    svg.polygon([(x0 - 3, 0)] + wave + [(x1 + 3, 0)], fill=fill)
    svg.polyline(wave, k.INK, 1.3)


def hole_section(svg, cx, top, thread_bot, hole_bot, r_minor, r_major, pitch, left=10,
                 right=236, block_bot=282):
    """A block cut through a tapped hole: hatched material, white hole with thread walls."""
    svg.hatch_rect(left, top, right - left, block_bot - top, spacing=9, outline=None)
    lwall = zigzag(cx, -1, top, thread_bot, r_minor, r_major, pitch)
    rwall = zigzag(cx, 1, top, thread_bot, r_minor, r_major, pitch, phase=pitch / 2)
    hole = ([(cx - r_minor, top)] + lwall +
            [(cx - r_minor, thread_bot), (cx - r_minor, hole_bot), (cx, hole_bot + r_minor * 0.6),
             (cx + r_minor, hole_bot), (cx + r_minor, thread_bot)] + rwall[::-1] +
            [(cx + r_minor, top)])
    svg.polygon(hole, fill=k.PAPER, stroke=k.INK, width=1.6)
    svg.rect(left, top, right - left, block_bot - top, stroke=k.INK, width=1.6)
    return lwall, rwall


def tool_in_hole(svg, axis_x, bottom_y, rows, pitch, root, depth, shank_r, top_y, neck=0.0,
                 neck_r=None):
    tool = ts.thread_tool(rows, pitch, root, depth, neck=neck, neck_r=neck_r, shank_r=shank_r,
                          total=bottom_y - top_y + 10)
    view = ts.View(bottom_y, axis_x, 1.0, vertical=True)
    ts.draw_tool(svg, tool, view)
    break_line(svg, axis_x - shank_r, axis_x + shank_r, top_y)
    return tool


def spindle_arrow(svg, x, y, r):
    svg.arc_arrow(x, y, r + 8, math.radians(200), math.radians(-20), k.SPIN, 2.2, 9, ry=7)


def internal():
    svg = k.Svg(S, S, title="Internal thread")
    cx, top, bot, pitch = 118, 78, 226, 16
    r_minor, r_major = 50, 62
    hole_section(svg, cx, top, bot, bot + 14, r_minor, r_major, pitch)
    # threadmill in the hole, its teeth in the grooves of the left wall
    root, depth = 22, 11
    axis = cx - r_major + root + depth
    tool_in_hole(svg, axis, bot - pitch / 2 + 3, 8, pitch, root, depth, 26, 38)
    spindle_arrow(svg, axis, 56, 26)
    svg.dim_h(cx - r_major, cx + r_major, 24, "D", ext=(top, top))
    y1 = top + pitch * 2 + pitch / 2 - pitch / 2
    svg.dim_v(cx + r_minor - 14, y1 + pitch, y1 + 2 * pitch, "P", left=True,
              ext=(cx + r_minor, cx + r_minor))
    svg.dim_v(262, top, bot, "Lo", left=False, ext=(236, cx + r_minor))
    return svg


def stud_side(svg, cx, top, bot, r_minor, r_major, pitch, taper=0.0):
    """A threaded stud standing on its base, seen from the side. With a taper the radii
    grow by that much per unit of height downward, as a taper pipe thread's do."""
    svg.hatch_rect(8, bot + 14, 284, 40, spacing=9)
    left = taper_zigzag(cx, -1, top + 8, bot, r_major, r_minor, pitch, taper=taper)
    right = taper_zigzag(cx, 1, top + 8, bot, r_major, r_minor, pitch, phase=pitch / 2,
                         taper=taper)
    grow = taper * (bot - top - 8)
    body = ([(cx - r_major + 8, top), (cx + r_major - 8, top), (cx + r_major, top + 8)] +
            [p[:2] for p in right] +
            [(cx + r_minor + grow, bot), (cx + r_minor + grow, bot + 14),
             (cx - r_minor - grow, bot + 14), (cx - r_minor - grow, bot)] +
            [p[:2] for p in left[::-1]] + [(cx - r_major, top + 8)])
    svg.polygon(body, fill=k.WORK, stroke=k.INK, width=1.6)
    # crest lines across the stud lean with the helix: half a pitch from side to side
    crests = []
    y = top + 8
    while y + pitch / 2 <= bot:
        grow_left, grow_right = taper * (y - top - 8), taper * (y + pitch / 2 - top - 8)
        svg.line(cx - r_major - grow_left + 2, y, cx + r_major + grow_right - 2, y + pitch / 2,
                 k.HATCH, 1.2)
        crests.append(y)
        y += pitch
    svg.centre_line(cx, top - 10, cx, bot + 20)
    return crests


def external():
    svg = k.Svg(S, S, title="External thread")
    cx, top, bot, pitch = 104, 92, 236, 16
    r_minor, r_major = 43, 55
    crests = stud_side(svg, cx, top, bot, r_minor, r_major, pitch)
    # threadmill beside the stud, its teeth in the grooves of the right side
    root, depth = 17, 11
    axis = cx + r_minor + root + depth
    tool_in_hole(svg, axis, bot - pitch / 2 + 2, 8, pitch, root, depth, 21, 44)
    spindle_arrow(svg, axis, 60, 21)
    svg.dim_h(cx - r_major, cx + r_major, 52, "D", ext=(top + 8, top + 8))
    svg.dim_v(cx - r_major - 14, crests[2], crests[3], "P", left=True,
              ext=(cx - r_major, cx - r_major))
    svg.dim_v(24, top, bot, "Lo", left=True, ext=(cx - r_major + 8, cx - r_minor))
    return svg


def taper_zigzag(cx, side, y_top, y_bot, r_in, r_out, pitch, phase=0.0, angle=60, taper=0.0):
    """As zigzag, in the order of the profile whichever radius is the larger, the radii
    growing by taper per unit of depth; each point says whether it lies on r_out."""
    depth = r_out - r_in
    w = abs(depth) * math.tan(math.radians(angle / 2))
    pts = []
    y = y_top - phase
    while y < y_bot:
        for dy, r, outer in ((0, r_in, False), (pitch / 2 - w, r_in, False),
                             (pitch / 2, r_out, True), (pitch / 2 + w, r_in, False)):
            yy = y + dy
            if y_top <= yy <= y_bot:
                pts.append((cx + side * (r + taper * (yy - y_top)), yy, outer))
        y += pitch
    return pts


def helix_points(cx, rx, ry, y_start, y_end, turns, t0=0.0, steps=40):
    """Points of a helix around a vertical axis, drawn in perspective."""
    pts = []
    n = int(turns * steps)
    for i in range(n + 1):
        t = t0 + 2 * math.pi * turns * i / n
        y = y_start + (y_end - y_start) * i / n
        pts.append((t, cx + rx * math.cos(t), y + ry * math.sin(t)))
    return pts


def draw_helix(svg, pts, colour=k.PATH):
    """The front half of each turn solid, the back half dashed."""
    seg, front = [], None
    for t, x, y in pts:
        f = math.sin(t) >= 0
        if front is None or f == front:
            seg.append((x, y))
        else:
            seg.append((x, y))
            svg.polyline(seg, colour, 2.4 if front else 1.4, dash=None if front else "4,3")
            seg = [(x, y)]
        front = f
    svg.polyline(seg, colour, 2.4 if front else 1.4, dash=None if front else "4,3")
    (t1, x1, y1), (_, x0, y0) = pts[-1], pts[-3]
    svg.arrowhead(x1, y1, math.atan2(y1 - y0, x1 - x0), 11, colour)


def continuous():
    svg = k.Svg(S, S, title="Continuous pass")
    cx, top, bot, pitch = 118, 78, 226, 16
    r_minor, r_major = 50, 62
    hole_section(svg, cx, top, bot, bot + 14, r_minor, r_major, pitch)
    root, depth = 14, 11
    rp = r_major - root - depth
    tool_in_hole(svg, cx - rp, bot - 4, 1, pitch, root, depth, 22, 38, neck=40, neck_r=10)
    # one helix from the bottom of the thread to the top
    pts = helix_points(cx, rp + 14, 9, bot - 10, top + 8, 4.5, math.pi)
    draw_helix(svg, pts)
    svg.dim_v(262, top, bot, "Lo", left=False, ext=(236, cx + r_minor))
    return svg


def stairs():
    svg = k.Svg(S, S, title="Stair passes")
    cx, top, bot, pitch = 118, 78, 226, 16
    r_minor, r_major = 50, 62
    hole_section(svg, cx, top, bot, bot + 14, r_minor, r_major, pitch)
    root, depth = 20, 11
    rp = r_major - root - depth
    rows = 3
    tool_in_hole(svg, cx - rp, bot - 4, rows, pitch, root, depth, 26, 38)
    # one full turn per level; the tool steps up by its row length between levels
    levels = [bot - 28, bot - 28 - rows * pitch, bot - 28 - 2 * rows * pitch]
    for i, y in enumerate(levels):
        pts = helix_points(cx, rp + 16, 8, y, y - 3, 0.93, math.pi)
        draw_helix(svg, pts)
        svg.circle(cx + rp + 34, y, 10, fill=k.PATH)
        svg.label(cx + rp + 34, y, str(i + 1), size=13, fill=k.PAPER)
        if i:
            svg.arrow(cx + rp + 34, levels[i - 1] - 12, cx + rp + 34, y + 12, k.PATH, 2.0,
                      size=8)
    svg.dim_v(262, top, bot, "Lo", left=False, ext=(236, cx + r_minor))
    return svg


def continuous_external():
    svg = k.Svg(S, S, title="Continuous pass around a stud")
    cx, top, bot, pitch = 104, 92, 236, 16
    r_minor, r_major = 43, 55
    stud_side(svg, cx, top, bot, r_minor, r_major, pitch)
    root, depth = 14, 11
    rp = r_minor + root + depth
    tool_in_hole(svg, cx + rp, bot - 4, 1, pitch, root, depth, 22, 44, neck=40, neck_r=10)
    # one helix around the stud from the bottom of the thread to the top
    pts = helix_points(cx, rp + 10, 9, bot - 10, top + 14, 4.5, math.pi)
    draw_helix(svg, pts)
    svg.dim_v(24, top, bot, "Lo", left=True, ext=(cx - r_major + 8, cx - r_minor))
    return svg


def stairs_external():
    svg = k.Svg(S, S, title="Stair passes around a stud")
    cx, top, bot, pitch = 104, 92, 236, 16
    r_minor, r_major = 43, 55
    stud_side(svg, cx, top, bot, r_minor, r_major, pitch)
    root, depth = 17, 11
    rp = r_minor + root + depth
    rows = 3
    tool_in_hole(svg, cx + rp, bot - 4, rows, pitch, root, depth, 21, 44)
    # one full turn per level; the tool steps up by its row length between levels
    levels = [bot - 28, bot - 28 - rows * pitch, bot - 28 - 2 * rows * pitch]
    for i, y in enumerate(levels):
        pts = helix_points(cx, rp + 8, 8, y, y - 3, 0.93, math.pi)
        draw_helix(svg, pts)
        svg.circle(cx - r_major - 22, y, 10, fill=k.PATH)
        svg.label(cx - r_major - 22, y, str(i + 1), size=13, fill=k.PAPER)
        if i:
            svg.arrow(cx - r_major - 22, levels[i - 1] - 12, cx - r_major - 22, y + 12, k.PATH,
                      2.0, size=8)
    return svg


# A taper pipe thread narrows by 1 in 16 on the diameter; drawn four times steeper to
# be seen at this size.
DRAWN_TAPER = 4 * 1 / 32


def internal_taper():
    svg = k.Svg(S, S, title="Internal taper thread")
    cx, top, bot, pitch = 118, 78, 226, 16
    r_minor, r_major = 50, 62
    left, right, block_bot = 10, 236, 282
    svg.hatch_rect(left, top, right - left, block_bot - top, spacing=9, outline=None)
    # the hole narrows downward
    lwall = taper_zigzag(cx, -1, top, bot, r_minor, r_major, pitch, taper=-DRAWN_TAPER)
    rwall = taper_zigzag(cx, 1, top, bot, r_minor, r_major, pitch, phase=pitch / 2,
                         taper=-DRAWN_TAPER)
    shrink = DRAWN_TAPER * (bot - top)
    r_bot = r_minor - shrink
    hole = ([(cx - r_minor, top)] + [p[:2] for p in lwall] +
            [(cx - r_bot, bot), (cx - r_bot, bot + 14), (cx, bot + 14 + r_bot * 0.6),
             (cx + r_bot, bot + 14), (cx + r_bot, bot)] + [p[:2] for p in rwall[::-1]] +
            [(cx + r_minor, top)])
    svg.polygon(hole, fill=k.PAPER, stroke=k.INK, width=1.6)
    svg.rect(left, top, right - left, block_bot - top, stroke=k.INK, width=1.6)
    svg.centre_line(cx, top - 10, cx, bot + 30)
    # threadmill in the hole, its teeth reaching the left wall half way down
    root, depth = 22, 11
    axis = cx - r_major + shrink / 2 + root + depth
    tool_in_hole(svg, axis, bot - pitch / 2 + 3, 8, pitch, root, depth, 26, 38)
    spindle_arrow(svg, axis, 56, 26)
    svg.dim_h(cx - r_major, cx + r_major, 24, "D", ext=(top, top))
    svg.label(cx + r_minor - 6, bot + 40, "1:16", size=14, fill=k.INK)
    svg.dim_v(262, top, bot, "Lo", left=False, ext=(236, cx + r_minor))
    return svg


def external_taper():
    svg = k.Svg(S, S, title="External taper thread")
    cx, top, bot, pitch = 104, 92, 236, 16
    r_minor, r_major = 38, 50
    # the stud widens toward its base
    stud_side(svg, cx, top, bot, r_minor, r_major, pitch, taper=DRAWN_TAPER)
    root, depth = 17, 11
    grow = DRAWN_TAPER * (bot - top) / 2
    axis = cx + r_minor + grow + root + depth
    tool_in_hole(svg, axis, bot - pitch / 2 + 2, 8, pitch, root, depth, 21, 44)
    spindle_arrow(svg, axis, 60, 21)
    svg.dim_h(cx - r_major, cx + r_major, 52, "D", ext=(top + 8, top + 8))
    svg.label(cx - 4, bot + 32, "1:16", size=14, fill=k.INK)
    svg.dim_v(24, top, bot, "Lo", left=True, ext=(cx - r_major + 8, cx - r_minor))
    return svg
