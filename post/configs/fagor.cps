description = "Fagor";
programNameRule = "name";
programDialect = "fagor";
lengthOffsetNumber = "never";
diameterOffsetNumber = "always";
-- Fagor 8065 (and 8060) mills, ISO programs; the 8055 has a configuration of its own, as
-- its header and comments take other forms. The list entry stays "Fagor", the name saved
-- settings know it by. The header is "%" and the program name of at most 14 characters;
-- comments stand in parentheses. T and D go in one block before M06 (without D the control
-- takes D0); the length comes with D under G43. G41/G42 only under G00/G01. Units G71 (mm)
-- and G70 (inch).

control = {
  name = "Fagor 8065",
  coordinates = { mm = { decimals = 3 }, inch = { decimals = 4 } },
  feeds = { mm = { decimals = 1 }, inch = { decimals = 2 } },
  arcs = { maxSweep = 360, fullCircles = true, centre = "incremental", feed = "planar" },
  radiusCompensation = true,
}

local iso = post.include("iso_milling.lua")

iso.install {
  header = function(program)
    if program.name == "" then error("Fagor: the program needs a name", 0) end
    return { "%" .. program.name:upper():gsub("[^%w_]", "_"):sub(1, 14) }
  end,
  metric = "G71",
  inch = "G70",
  safeStart = "G17 G40 G80 G90 G94",
  workOffset = "G54",
  toolChange = function(tool)
    if tool.diameterOffset == 0 then
      error("Fagor needs a tool offset number D above 0: without it the control takes D0", 0)
    end
    return { "T" .. tool.number .. " D" .. tool.diameterOffset, "M06" }
  end,
  lengthOffset = function(tool) return "G43" end,
  compensationOn = function(side, tool) return side == "left" and "G41" or "G42" end,
  ending = { "M09", "M05", "M30" },
}
