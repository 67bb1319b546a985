description = "LinuxCNC";
programNameRule = "any";
programDialect = "linuxcnc";
lengthOffsetNumber = "never";
diameterOffsetNumber = "never";
-- LinuxCNC (rs274ngc interpreter).
-- H and D name tool numbers there, not offset registers, so the length and the
-- compensation radius come from the loaded tool: G43 and G41/G42 without a number.
-- A helix of several turns is one block with P (number of turns). F is the speed along
-- the helix, X, Y and Z together, so post raises it by the helix's slope to keep the
-- thread's feed in the plane.

control = {
  name = "LinuxCNC",
  coordinates = { mm = { decimals = 4 }, inch = { decimals = 5 } },
  feeds = { mm = { decimals = 1 }, inch = { decimals = 2 } },
  arcs = { maxSweep = 360, fullCircles = true, centre = "incremental", maxExtraTurns = 999,
           feed = "composite" },
  maxLineLength = 255,
  radiusCompensation = true,
}

local iso = post.include("iso_milling.lua")

iso.install {
  -- A leading percent sign needs a closing one; O-words may be switched off in the INI.
  header = function(program) return { "%", "(PROGRAM " .. program.name:upper():gsub("[()]", "") .. ")" } end,
  trailer = { "%" },
  safeStart = "G17 G40 G49 G80 G90 G91.1 G94",
  rapid = "G0",
  linear = "G1",
  clockwise = "G2",
  counterClockwise = "G3",
  toolChange = function(tool) return "T" .. tool.number .. " M6" end,
  spindleOn = "M3",
  spindleOff = "M5",
  coolantOn = "M8",
  coolantOff = "M9",
  lengthOffset = function(tool) return "G43" end,
  compensationOn = function(side, tool) return side == "left" and "G41" or "G42" end,
  turnsWord = function(turns) return "P" .. (turns + 1) end,
  ending = { "M9", "M5", "M30" },
}
