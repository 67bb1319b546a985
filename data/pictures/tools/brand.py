"""Title-area pictures (close and minimize icons, product and maker logos), the
program icon and the banners of the tool maker's threadmill series."""

import math

import svgkit as k
import toolshape as ts

WHITE = "#ffffff"


def title_close():
    svg = k.Svg(16, 16, background=None, title="Close")
    for stroke, width in ((k.DARK_BLUE, 3.6), (WHITE, 1.9)):
        svg.line(4, 4, 12, 12, stroke, width)
        svg.line(12, 4, 4, 12, stroke, width)
    return svg


def title_minimize():
    svg = k.Svg(16, 16, background=None, title="Minimize")
    for stroke, width in ((k.DARK_BLUE, 3.6), (WHITE, 1.9)):
        svg.line(4, 11.5, 12, 11.5, stroke, width)
    return svg


def helix_mark(svg, x, y, r, colour=WHITE, accent=k.PATH):
    """The product mark: a round hole with a helical toolpath arrow."""
    svg.circle(x, y, r, stroke=colour, width=r * 0.16)
    svg.arc_arrow(x, y, r * 0.55, math.radians(150), math.radians(420), accent, r * 0.2,
                  r * 0.55)


def product_logo():
    svg = k.Svg(155, 24, background=None, title="Velk Helicor")
    helix_mark(svg, 12, 12, 9.5)
    svg.text(27, 17.5, "Velk", size=15, anchor="start", weight="bold", fill=WHITE)
    svg.text(67, 17.5, "Helicor", size=15, anchor="start", weight="normal", fill=WHITE)
    return svg


def maker_logo():
    """Velk Tools: a silver badge with a V cut like a thread tooth."""
    svg = k.Svg(24, 24, background=None, title="Velk Tools")
    svg.rect(1, 1, 22, 22, fill=k.SILVER, stroke=k.DARK_BLUE, width=1.2, rx=4)
    svg.polygon([(4.5, 5), (9, 5), (12, 13.5), (15, 5), (19.5, 5), (14, 19), (10, 19)],
                fill=k.DARK_BLUE)
    svg.line(4, 21, 20, 21, k.PATH, 1.6)
    return svg


def program_icon():
    svg = k.Svg(256, 256, background=None, title="Velk Helicor")
    svg.rect(8, 8, 240, 240, fill=k.BLUE, stroke=k.DARK_BLUE, width=8, rx=40)
    svg.circle(128, 128, 88, fill=k.PAPER, stroke=k.DARK_BLUE, width=6)
    svg.circle(128, 128, 76, stroke=k.HATCH, width=3, dash="12,8")
    svg.arc_arrow(128, 128, 44, math.radians(230), math.radians(480), k.PATH, 14, 34)
    tx, ty = 128 + 38 * math.cos(math.radians(200)), 128 + 38 * math.sin(math.radians(200))
    svg.circle(tx, ty, 44, fill=k.TOOL, stroke=k.INK, width=5)
    for i in range(4):
        a = math.pi / 2 * i + 0.3
        svg.polyline([(tx + 44 * t * math.cos(a + 0.9 * t), ty + 44 * t * math.sin(a + 0.9 * t))
                      for t in (0.25, 0.5, 0.75, 1.0)], k.INK, 4)
    svg.circle(tx, ty, 10, fill=k.TOOL_LIGHT, stroke=k.INK, width=3)
    return svg


def program_icon_small():
    """The icon for 16 to 32 pixels: the same idea with fewer, bolder strokes."""
    svg = k.Svg(32, 32, background=None, title="Velk Helicor")
    svg.rect(1, 1, 30, 30, fill=k.BLUE, stroke=k.DARK_BLUE, width=1.5, rx=6)
    svg.circle(16, 16, 11.5, fill=k.PAPER)
    svg.arc_arrow(16, 16, 6.5, math.radians(200), math.radians(470), k.PATH, 3.0, 6.5)
    return svg


# Banners ---------------------------------------------------------------------

BW, BH = 840, 200


def banner_base(series, standards, title):
    svg = k.Svg(BW, BH, background=None, title=title)
    svg.add('<defs><linearGradient id="bg" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{k.DARK_BLUE}"/>'
            f'<stop offset="1" stop-color="{k.BLUE}"/></linearGradient></defs>')
    svg.add(f'<rect x="0" y="0" width="{BW}" height="{BH}" fill="url(#bg)"/>')
    # light panel for the tools on the right
    svg.rect(360, 18, 462, 164, fill="#eef2f7", rx=14)
    # maker and series
    svg.rect(26, 28, 30, 30, fill=k.SILVER, rx=5)
    svg.polygon([(31.5, 33), (37, 33), (41, 44), (45, 33), (50.5, 33), (43.5, 52), (38.5, 52)],
                fill=k.DARK_BLUE)
    svg.text(66, 51, "Velk Tools", size=22, anchor="start", weight="bold", fill=k.SILVER)
    svg.text(26, 112, series, size=44, anchor="start", weight="bold", fill=WHITE)
    x = 26
    for s in standards:
        w = 16 + 11.5 * len(s)
        svg.rect(x, 136, w, 28, fill="none", stroke=k.PATH, width=2, rx=6)
        svg.text(x + w / 2, 156, s, size=17, weight="bold", fill=WHITE)
        x += w + 10
    svg.text(26, 188, "velktools.example", size=12, anchor="start", fill="#b8c9de")
    return svg


def banner_solid():
    svg = banner_base("VT HELIX", ["M", "UN", "G"], "Velk Tools VT HELIX threadmills")
    tools = [
        (ts.thread_tool(8, 16, 28, 11, total=400, shank_r=36), "straight", None, 800, 52),
        (ts.thread_tool(6, 14, 22, 10, total=380, shank_r=30), "helical", "tip", 780, 101),
        (ts.thread_tool(1, 18, 16, 10, neck=70, neck_r=12, total=360, shank_r=26), "straight",
         None, 800, 148),
    ]
    for tool, flutes, coolant, tip, y in tools:
        ts.draw_tool(svg, tool, ts.View(tip, y, 0.72), flutes=flutes, coolant=coolant)
    return svg


def banner_taper():
    svg = banner_base("VT TAPER", ["NPT", "NPTF", "Rc", "R"], "Velk Tools VT TAPER threadmills")
    ts.draw_tool(svg, ts.thread_tool(9, 18, 30, 12, total=420, shank_r=46, taper=0.09),
                 ts.View(796, 66, 0.7))
    ts.draw_tool(svg, ts.thread_tool(7, 16, 22, 10, total=380, shank_r=34, taper=0.09),
                 ts.View(770, 142, 0.6), coolant="tip")
    svg.label(470, 112, "1:16", size=18, fill=k.DARK_BLUE)
    return svg


def banner_indexable():
    svg = banner_base("VT INDEX", ["M", "UN", "G", "NPT"], "Velk Tools VT INDEX threadmills")
    for y, scale, sides in ((66, 0.8, [1, -1]), (146, 0.65, [1])):
        view = ts.View(796, y, scale)
        body = ts.body_tool(62, 40, 360, 32)
        ts.draw_tool(svg, body, view, colour=k.BODY, light=k.BODY_LIGHT, flutes=None)
        for side in sides:
            ts.draw_insert(svg, view, 7, 3, 14, 10, 39, 11, 60, side)
    # a loose insert, face on
    teeth = [(396 + i * 12 + d, 130 - h) for i in range(4) for d, h in ((0, 0), (6, 11))]
    svg.polygon([(392, 170), (392, 130)] + teeth + [(444, 130), (448, 130), (448, 170)],
                fill=k.INSERT, stroke=k.INK, width=1.4)
    svg.circle(420, 150, 7, fill=k.INSERT_DARK, stroke=k.INK)
    svg.circle(420, 150, 3, fill=k.INK)
    return svg


# Setup sheet ------------------------------------------------------------------

SHEET_W, SHEET_TOP_H, SHEET_BOTTOM_H = 720, 80, 40


def setup_sheet_top():
    """The head of the printed setup sheet: the product on the left, the tool
    maker's badge on the right, dark ink on paper so that it prints legibly in
    black and white too."""
    svg = k.Svg(SHEET_W, SHEET_TOP_H, background=None, title="Setup sheet header")
    svg.rect(1, 1, SHEET_W - 2, SHEET_TOP_H - 2, fill=WHITE, stroke=k.DARK_BLUE, width=2, rx=8)
    helix_mark(svg, 42, 40, 26, colour=k.DARK_BLUE)
    svg.text(84, 50, "Velk", size=30, anchor="start", weight="bold", fill=k.DARK_BLUE)
    svg.text(152, 50, "Helicor", size=30, anchor="start", weight="normal", fill=k.DARK_BLUE)
    svg.rect(SHEET_W - 56, 18, 44, 44, fill=k.SILVER, stroke=k.DARK_BLUE, width=2, rx=7)
    svg.polygon([(SHEET_W - 49, 26), (SHEET_W - 40, 26), (SHEET_W - 34, 43), (SHEET_W - 28, 26),
                 (SHEET_W - 19, 26), (SHEET_W - 30, 54), (SHEET_W - 38, 54)], fill=k.DARK_BLUE)
    return svg


def setup_sheet_bottom():
    """The foot of the printed setup sheet: the tool maker's mark."""
    svg = k.Svg(SHEET_W, SHEET_BOTTOM_H, background=None, title="Setup sheet footer")
    svg.line(0, 2, SHEET_W, 2, k.DARK_BLUE, 2)
    svg.rect(SHEET_W / 2 - 80, 10, 22, 22, fill=k.SILVER, stroke=k.DARK_BLUE, width=1.2, rx=4)
    svg.polygon([(SHEET_W / 2 - 76.5, 14), (SHEET_W / 2 - 72, 14), (SHEET_W / 2 - 69, 22.5),
                 (SHEET_W / 2 - 66, 14), (SHEET_W / 2 - 61.5, 14), (SHEET_W / 2 - 67, 28),
                 (SHEET_W / 2 - 71, 28)], fill=k.DARK_BLUE)
    svg.text(SHEET_W / 2 - 50, 28, "Velk Tools", size=16, anchor="start",
             weight="bold", fill=k.DARK_BLUE)
    return svg
