"""The Format Output page's illustrations: a CNC control showing the start of the
thread-milling program in the dialect of the chosen control.

Each sample is the run of lines that every control of its family writes for the same job
(M10x1.5 internal, 15 mm deep, T1 H1 D1 at X0 Y0, program 1001, the first listed
threadmill), copied from the post processor's output: the window test
`ProgramPictures` posts that job for each shipped configuration and finds the picture's
lines in the program, numbers aside. The screen shows program text only, so the pictures
serve every interface language.
"""

from xml.sax.saxutils import escape

import svgkit as k

S = 300
MONO = "DejaVu Sans Mono, Courier New, monospace"
CODE = "#e8eef5"
COMMENT = "#ffd28a"
CURSOR_TEXT = "#8fd3ff"

# (resource number, title, lines) by dialect and compensation.
SAMPLES = [
    (155, "FANUC-style program with radius compensation", [
        "( RPRG 3.934)", "G21", "G17 G40 G49 G80 G90 G94", "(T1 D7.8)", "T1 M06",
        "S5305 M03", "G00 G54 X-4.327 Y4.476", "G43 H1 Z5. M08", "G41 D1 X-3.882 Y-0.404",
        "Z-15.364", "G01 Z-16.864 F500."]),
    (1115, "FANUC-style program without radius compensation", [
        "( RPRG 3.934)", "G21", "G17 G40 G49 G80 G90 G94", "(T1 D7.8)", "T1 M06",
        "S5305 M03", "G00 G54 X0. Y0.", "G43 H1 Z5. M08", "Z-15.364", "G01 Z-16.864 F500.",
        "X0.002 Y-0.05"]),
    (1116, "Okuma OSP program without radius compensation", [
        "O1001", "( RPRG 3.934)", "G21", "G17 G40 G80 G90 G94", "(T1 D7.8)", "T1 M06",
        "S5305 M03", "G00 X0. Y0.", "G56 H1 Z5. M08", "Z-15.364", "G01 Z-16.864 F500.",
        "X0.002 Y-0.05", "G03 X1.1 Y0. Z-16.5 I0.548 J0.05 F196.7"]),
    (1117, "Okuma OSP program with radius compensation", [
        "O1001", "( RPRG 3.934)", "G21", "G17 G40 G80 G90 G94", "(T1 D7.8)", "T1 M06",
        "S5305 M03", "G00 X-4.327 Y4.476", "G56 H1 Z5. M08", "G41 D1 X-3.882 Y-0.404",
        "Z-15.364", "G01 Z-16.864 F500.", "G03 X5. Y0. Z-16.5 I4.432 J0.404 F196.7"]),
    (1118, "Fagor program without radius compensation", [
        "T1 D1", "M06", "S5305 M03", "G00 G54 X0 Y0", "G43 Z5 M08", "Z-15.364",
        "G01 Z-16.864 F500", "X0.002 Y-0.05", "G03 X1.1 Y0 Z-16.5 I0.548 J0.05 F196.7",
        "X1.1 Y0 Z-15 I-1.1 J0 F350.1", "X1.1 Y0 Z-13.5 I-1.1 J0", "X1.1 Y0 Z-12 I-1.1 J0",
        "X1.1 Y0 Z-10.5 I-1.1 J0"]),
    (1119, "Fagor program with radius compensation", [
        "T1 D1", "M06", "S5305 M03", "G00 G54 X-4.327 Y4.476", "G43 Z5 M08",
        "G41 X-3.882 Y-0.404", "Z-15.364", "G01 Z-16.864 F500",
        "G03 X5 Y0 Z-16.5 I4.432 J0.404 F196.7", "X5 Y0 Z-15 I-5 J0 F350.1",
        "X5 Y0 Z-13.5 I-5 J0", "X5 Y0 Z-12 I-5 J0", "X5 Y0 Z-10.5 I-5 J0"]),
    (1120, "SINUMERIK program without radius compensation", [
        "%_N_TH1001_MPF", ";$PATH=/_N_MPF_DIR", ";  RPRG 3.934", "G710",
        "G17 G40 G90 G94 CFTCP", "; T1 D7.8", "T1 M6", "D1", "S5305 M3", "G0 G54 X0 Y0",
        "Z5 M8", "Z-15.364", "G1 Z-16.864 F500"]),
    (1121, "SINUMERIK program with radius compensation", [
        "%_N_TH1001_MPF", ";$PATH=/_N_MPF_DIR", ";  RPRG 3.934", "G710",
        "G17 G40 G90 G94 CFTCP", "; T1 D7.8", "T1 M6", "D1", "S5305 M3",
        "G0 G54 X-4.327 Y4.476", "Z5 M8", "G41 X-3.882 Y-0.404", "Z-15.364"]),
    (1122, "HEIDENHAIN program without radius compensation", [
        "0 BEGIN PGM 1001 MM", "1 ;  RPRG 3.934", "2 ; T1 D+7.8", "3 TOOL CALL 1 Z S5305",
        "4 L X+0 Y+0 R0 FMAX M3", "5 L Z+5 R0 FMAX M8", "6 L Z-15.364 R0 FMAX",
        "7 L Z-16.864 F500", "8 L X+0.002 Y-0.05", "9 CC X+0.55 Y+0",
        "10 CP IPA+174.7867 IZ+0.364 DR+ F197", "11 CC X+0 Y+0",
        "12 CP IPA+3960 IZ+16.5 DR+ F350"]),
    (1123, "HEIDENHAIN program with radius compensation", [
        "0 BEGIN PGM 1001 MM", "1 ;  RPRG 3.934", "2 ; T1 D+7.8", "3 TOOL CALL 1 Z S5305",
        "4 L X-4.327 Y+4.476 R0 FMAX M3", "5 L Z+5 R0 FMAX M8",
        "6 L X-3.882 Y-0.404 RL FMAX", "7 L Z-15.364 FMAX", "8 L Z-16.864 F500",
        "9 CC X+0.55 Y+0", "10 CP IPA+174.7916 IZ+0.364 DR+ F197", "11 CC X+0 Y+0",
        "12 CP IPA+3960 IZ+16.5 DR+ F350"]),
    (1124, "LinuxCNC program without radius compensation", [
        "( RPRG 3.934)", "G21", "G17 G40 G49 G80 G90 G91.1 G94", "(T1 D7.8)", "T1 M6",
        "S5305 M3", "G0 G54 X0 Y0", "G43 Z5 M8", "Z-15.3641", "G1 Z-16.8641 F500",
        "X0.0023 Y-0.0499", "G3 X1.1 Y0 Z-16.5 I0.5477 J0.0499 F201.3",
        "X1.1 Y0 Z0 I-1.1 J0 P11 F358.3"]),
    (1125, "LinuxCNC program with radius compensation", [
        "( RPRG 3.934)", "G21", "G17 G40 G49 G80 G90 G91.1 G94", "(T1 D7.8)", "T1 M6",
        "S5305 M3", "G0 G54 X-4.3266 Y4.4756", "G43 Z5 M8", "G41 X-3.8816 Y-0.4041",
        "Z-15.3641", "G1 Z-16.8641 F500", "G3 X5 Y0 Z-16.5 I4.4316 J0.4041 F201.3",
        "X5 Y0 Z0 I-5 J0 P11 F358.3"]),
    (1126, "Grbl program (no radius compensation)", [
        "( RPRG 3.934)", "G21", "G17 G40 G49 G90 G94 G91.1", "(T1 D7.8)", "S5305 M3",
        "G0 G54 X0 Y0", "Z5 M8", "Z-15.364", "G1 Z-16.864 F500", "X0.002 Y-0.05",
        "G3 X1.1 Y0 Z-16.5 I0.548 J0.05 F201.3", "X1.1 Y0 Z-15 I-1.1 J0 F358.3",
        "X1.1 Y0 Z-13.5 I-1.1 J0"]),
]

LINE_STEP = 14.5
FIRST_BASELINE = 56


def is_comment(line):
    body = line.split(" ", 1)[1] if line[:1].isdigit() else line
    return body.startswith(("(", ";"))


def cursor_line(lines):
    """The block that switches compensation on, else the first arc: where the dialect shows."""
    for i, line in enumerate(lines):
        words = line.split()
        if "G41" in words or "RL" in words:
            return i
    for i, line in enumerate(lines):
        words = line.split()
        if words and words[0] in ("G03", "G3") or "CP" in words:
            return i
    return -1


def output_page(title, lines):
    svg = k.Svg(S, S, title=title)
    # control housing
    svg.rect(10, 14, 280, 272, fill="#5d6f87", stroke=k.INK, width=1.8, rx=12)
    svg.rect(18, 22, 264, 12, fill="#71839b", rx=5)
    # screen with the program
    screen_bottom = FIRST_BASELINE + 13 * LINE_STEP - 6
    svg.rect(18, 40, 264, screen_bottom - 40, fill="#0d2138", stroke=k.INK, width=1.6, rx=4)
    svg.rect(18, 40, 264, 8, fill=k.BLUE, rx=4)
    svg.rect(18, 44, 264, 4, fill=k.BLUE)
    cursor = cursor_line(lines)
    for i, line in enumerate(lines):
        y = FIRST_BASELINE + i * LINE_STEP
        colour = COMMENT if is_comment(line) else CODE
        if i == cursor:
            svg.rect(20, y - 10.5, 260, LINE_STEP, fill="#24507f")
            colour = CURSOR_TEXT
        svg.add(f'<text x="24" y="{k.f(y)}" font-family="{MONO}" font-size="10.6" '
                f'font-weight="normal" text-anchor="start" fill="{colour}" '
                f'xml:space="preserve">{escape(line)}</text>')
    # soft keys, cycle start (green) and feed hold (red) below the screen
    for i in range(5):
        svg.rect(20 + i * 38, screen_bottom + 12, 33, 14, fill="#8fa0b6", stroke=k.INK,
                 width=1.0, rx=3)
    svg.circle(236, screen_bottom + 19, 9, fill="#2fa84f", stroke=k.INK, width=1.2)
    svg.circle(264, screen_bottom + 19, 9, fill="#d9412b", stroke=k.INK, width=1.2)
    return svg


def samples():
    """(resource number, svg) of the sample programs."""
    return [(number, output_page(title, lines)) for number, title, lines in SAMPLES]
