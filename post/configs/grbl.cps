description = "Grbl";
programNameRule = "any";
programDialect = "grbl";
lengthOffsetNumber = "never";
diameterOffsetNumber = "never";
-- Grbl 1.1 (gnea/grbl).
-- No tool changer (M6 and H are errors), no tool length words, no cutter radius
-- compensation, no percent signs and lines of at most 80 characters. A program that asks
-- for radius compensation is refused rather than written without it. F is the speed along
-- the helix, X, Y and Z together, so post raises it by the helix's slope to keep the
-- thread's feed in the plane.

control = {
  name = "Grbl 1.1",
  coordinates = { mm = { decimals = 3 }, inch = { decimals = 4 } },
  feeds = { mm = { decimals = 1 }, inch = { decimals = 2 } },
  arcs = { maxSweep = 360, fullCircles = true, centre = "incremental", feed = "composite" },
  maxLineLength = 80,
  radiusCompensation = false,
}

local iso = post.include("iso_milling.lua")

iso.install {
  comment = function(text)
    return "(" .. text:upper():gsub("[^%w %.,:/=+%-%*#_]", ""):sub(1, 76) .. ")"
  end,
  safeStart = "G17 G40 G49 G90 G94 G91.1",
  rapid = "G0",
  linear = "G1",
  clockwise = "G2",
  counterClockwise = "G3",
  -- The operator loads the tool the comment names before the program starts.
  toolChange = false,
  spindleOn = "M3",
  spindleOff = "M5",
  coolantOn = "M8",
  coolantOff = "M9",
  lengthOffset = false,
  ending = { "M9", "M5", "M30" },
}
