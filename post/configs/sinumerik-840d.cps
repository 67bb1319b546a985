description = "SINUMERIK 840D";
programNameRule = "any";
programDialect = "sinumerik";
lengthOffsetNumber = "never";
diameterOffsetNumber = "always";
-- SIEMENS SINUMERIK 840D sl / 828D, Siemens language (not ISO dialect mode).
-- The cutting edge D brings in the tool's length and radius, so D0 is refused. G710/G700
-- set the unit of feeds as well as of lengths. CFTCP keeps F at the tool centre on
-- compensated arcs, where the thread's feeds are computed. A helix of several turns is one
-- block with TURN (extra full turns, 0 to 999).

control = {
  name = "SINUMERIK 840D sl",
  coordinates = { mm = { decimals = 3 }, inch = { decimals = 4 } },
  feeds = { mm = { decimals = 1 }, inch = { decimals = 2 } },
  arcs = { maxSweep = 360, fullCircles = true, centre = "incremental", maxExtraTurns = 999,
           feed = "planar" },
  radiusCompensation = true,
}

local iso = post.include("iso_milling.lua")

-- Letters, digits and underscores, two letters (or underscore and letter) first, at most
-- 24 characters: a numeric name gets the prefix TH.
local function programName(name)
  local clean = name:upper():gsub("[^%w_]", "_")
  if not clean:match("^[A-Z][A-Z]") and not clean:match("^_[A-Z]") then
    clean = "TH" .. clean
  end
  return clean:sub(1, 24)
end

iso.install {
  header = function(program)
    return { "%_N_" .. programName(program.name) .. "_MPF", ";$PATH=/_N_MPF_DIR" }
  end,
  -- Capitals of printable ASCII: the character set of the NC language, whatever the
  -- language of the operator panel.
  comment = function(text) return "; " .. text:upper():gsub("[^ -~]", "") end,
  metric = "G710",
  inch = "G700",
  safeStart = "G17 G40 G90 G94 CFTCP",
  rapid = "G0",
  linear = "G1",
  clockwise = "G2",
  counterClockwise = "G3",
  toolChange = function(tool)
    if tool.diameterOffset == 0 then
      error("SINUMERIK needs a cutting edge number D above 0: D0 switches the tool length off", 0)
    end
    return { "T" .. tool.number .. " M6", "D" .. tool.diameterOffset }
  end,
  spindleOn = "M3",
  spindleOff = "M5",
  coolantOn = "M8",
  coolantOff = "M9",
  lengthOffset = false,
  compensationOn = function(side, tool) return side == "left" and "G41" or "G42" end,
  turnsWord = function(turns) return "TURN=" .. turns end,
  ending = { "M9", "M5", "M30" },
}
