"""Top-view illustrations: climb and conventional milling per hand, radial passes,
and where the programmed path lies with and without radius compensation; each in a
hole and around a stud."""

import math

import illustr_sections as sec
import svgkit as k

S = 300


def work_top(svg, cx, cy, r_hole, x0=8, y0=8, x1=None, y1=None):
    """The workpiece seen from above with the hole: material, hole, minor diameter."""
    x1 = x1 or S - 8
    y1 = y1 or S - 8
    svg.rect(x0, y0, x1 - x0, y1 - y0, fill=k.WORK, stroke=k.INK, width=1.6, rx=4)
    svg.circle(cx, cy, r_hole, fill=k.PAPER, stroke=k.INK, width=1.8)
    svg.circle(cx, cy, r_hole - 9, stroke=k.HATCH, width=1.0, dash="6,4")
    svg.centre_line(cx - r_hole - 10, cy, cx + r_hole + 10, cy)
    svg.centre_line(cx, cy - r_hole - 10, cx, cy + r_hole + 10)


def stud_top(svg, cx, cy, r_stud):
    """The stud seen from above, the threadmill going round it: bar and minor diameter."""
    svg.circle(cx, cy, r_stud, fill=k.WORK, stroke=k.INK, width=1.8)
    svg.circle(cx, cy, r_stud - 9, stroke=k.HATCH, width=1.0, dash="6,4")
    svg.centre_line(cx - r_stud - 10, cy, cx + r_stud + 10, cy)
    svg.centre_line(cx, cy - r_stud - 10, cx, cy + r_stud + 10)


def cutter_top(svg, x, y, r, teeth=4, colour=k.TOOL):
    """A threadmill seen from its end: a round body with curved flutes."""
    svg.circle(x, y, r, fill=colour, stroke=k.INK, width=1.6)
    for i in range(teeth):
        a = 2 * math.pi * i / teeth + 0.3
        pts = [(x + (r * t) * math.cos(a + 0.9 * t), y + (r * t) * math.sin(a + 0.9 * t))
               for t in (0.25, 0.45, 0.65, 0.85, 1.0)]
        svg.polyline(pts, k.INK, 1.2)
    svg.circle(x, y, r * 0.22, fill=k.TOOL_LIGHT, stroke=k.INK, width=1.0)


def spindle_cw(svg, x, y, r):
    """Spindle rotation, clockwise seen from above (screen angles grow clockwise)."""
    svg.arc_arrow(x, y, r + 9, math.radians(200), math.radians(320), k.SPIN, 2.6, 10)


def feed(svg, cx, cy, rp, ccw, a_tool):
    """The tool centre's path around the hole with the feed direction."""
    svg.circle(cx, cy, rp, stroke=k.PATH, width=1.4, dash="6,4")
    start = a_tool + (-0.5 if ccw else 0.5)
    end = a_tool + (-2.6 if ccw else 2.6)
    svg.arc_arrow(cx, cy, rp, start, end, k.PATH, 3.0, 13)


def helix_badge(svg, x, y, up, hand):
    """A small side view: the helix and whether the tool climbs or descends."""
    top, bot = y - 70, y + 70
    svg.rect(x - 34, top - 6, 68, bot - top + 12, fill=k.PAPER, stroke=k.DARK_BLUE, width=1.5,
             rx=6)
    hx = x - 9
    y_start, y_end = (bot - 10, top + 10) if up else (top + 10, bot - 10)
    pts = sec.helix_points(hx, 15, 5, y_start, y_end, 3.0, 0.0)
    # Drawn as is, the helix is left-handed when it climbs and right-handed when it
    # descends; mirroring it swaps the hand (and turns it the other way seen from above).
    if (hand > 0) == up:
        pts = [(t, 2 * hx - px, py) for t, px, py in pts]
    sec.draw_helix(svg, pts)
    ax = x + 20
    if up:
        svg.arrow(ax, bot - 6, ax, top + 6, k.PATH, 3.0, size=12)
    else:
        svg.arrow(ax, top + 6, ax, bot - 6, k.PATH, 3.0, size=12)


def milling(title, climb, right_hand, external=False):
    svg = k.Svg(S, S, title=title)
    rt = 36 if not external else 28
    if external:
        cx, cy, r_work = 120, 150, 46
        stud_top(svg, cx, cy, r_work)
        rp = r_work + rt
    else:
        cx, cy, r_work = 112, 150, 92
        work_top(svg, cx, cy, r_work, x1=210)
        rp = r_work - rt
    a_tool = math.radians(150)
    tx, ty = cx + rp * math.cos(a_tool), cy + rp * math.sin(a_tool)
    # The spindle turns clockwise: climb milling feeds counter-clockwise inside a hole and
    # clockwise around a stud.
    counter_clockwise = climb != external
    feed(svg, cx, cy, rp, ccw=counter_clockwise, a_tool=a_tool)
    cutter_top(svg, tx, ty, rt)
    spindle_cw(svg, tx, ty, rt)
    svg.label(cx + 24, cy + 30 if not external else cy + 4, "G3" if counter_clockwise else "G2",
              size=15, fill=k.PATH)
    # a right-hand thread climbs with G3 and descends with G2; a left-hand one the reverse
    up = counter_clockwise == right_hand
    helix_badge(svg, 254, 150, up, 1 if right_hand else -1)
    svg.label(254, 54, "CW" if right_hand else "CCW", size=15, fill=k.INK)
    return svg


def passes(n, external=False):
    svg = k.Svg(S, S, title=f"{n} radial pass" + ("es" if n > 1 else "") +
                (" around a stud" if external else ""))
    cx, cy = 150, 150
    if external:
        r_stud, rt, step = 40, 30, 22
        stud_top(svg, cx, cy, r_stud)
        r_last = r_stud + rt
        # the first pass runs furthest out, each further one closer to the stud
        radii = [r_last + (n - 1 - i) * step for i in range(n)]
    else:
        r_hole, rt, step = 130, 52, 20
        work_top(svg, cx, cy, r_hole)
        r_last = r_hole - rt
        radii = [r_last - (n - 1 - i) * step for i in range(n)]
    a_tool = math.radians(180)
    for i, rp in enumerate(radii):
        svg.circle(cx, cy, rp, stroke=k.PATH, width=2.6 if i == n - 1 else 1.8,
                   dash=None if i == n - 1 else "7,4")
    tx, ty = cx + r_last * math.cos(a_tool), cy + r_last * math.sin(a_tool)
    cutter_top(svg, tx, ty, rt)
    # numbers on a ray to the upper right, each on its own path
    a = math.radians(-40)
    for i, rp in enumerate(radii):
        x, y = cx + rp * math.cos(a), cy + rp * math.sin(a)
        svg.circle(x, y, 9.5, fill=k.PATH, stroke=k.PAPER, width=1.5)
        svg.label(x, y, str(i + 1), size=12, fill=k.PAPER)
    svg.circle(cx, cy, 3, fill=k.INK)
    return svg


def compensation(periphery, external=False):
    title = "Compensation at the periphery" if periphery else "Compensation at the tool tip"
    svg = k.Svg(S, S, title=title + (", around a stud" if external else ""))
    cx, cy = 150, 158
    if external:
        r_work, rt = 64, 40
        stud_top(svg, cx, cy, r_work)
        rp = r_work + rt
    else:
        r_work, rt = 118, 44
        work_top(svg, cx, cy, r_work)
        rp = r_work - rt
    a_tool = math.radians(200)
    tx, ty = cx + rp * math.cos(a_tool), cy + rp * math.sin(a_tool)
    cutter_top(svg, tx, ty, rt)
    if periphery:
        # the programmed path is the thread contour; the control offsets the tool
        svg.circle(cx, cy, r_work, stroke=k.PATH, width=3.2)
        svg.circle(cx, cy, rp, stroke=k.PATH, width=1.2, dash="4,4")
        a = math.radians(-35)
        svg.arrow(cx + r_work * math.cos(a), cy + r_work * math.sin(a),
                  cx + rp * math.cos(a), cy + rp * math.sin(a), k.DIM, 1.4, size=8)
        label_r = (rp + 14) if external else (rp - 16)
        svg.label(cx + label_r * math.cos(a), cy + label_r * math.sin(a), "r", size=15,
                  fill=k.DIM)
        svg.label(150, 24, "G41 / G42", size=16, fill=k.PATH)
    else:
        # the programmed path is the path of the tool centre
        svg.circle(cx, cy, rp, stroke=k.PATH, width=3.2)
        svg.label(150, 24, "G40", size=16, fill=k.PATH)
    svg.circle(tx, ty, 4.5, fill=k.PATH, stroke=k.INK, width=1.0)
    svg.circle(cx, cy, 3, fill=k.INK)
    return svg
