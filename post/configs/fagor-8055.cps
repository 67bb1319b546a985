description = "Fagor 8055";
programNameRule = "any";
programDialect = "fagor";
lengthOffsetNumber = "never";
diameterOffsetNumber = "always";
-- Fagor 8055 / 8055i mills, ISO programs. The program number is the file's six-digit name
-- (123456.PIM), given when the file is stored on the control.
-- The first line is "%", a comment of at most 20 characters and the permissions MX
-- (modifiable, executable): when the control cannot read that line, it lists the program
-- as modifiable only, not executable. Comments follow ";", since parentheses open a block of
-- the 8055's parametric language. T and D go in one block before M06 (without D the
-- control takes D0); the length comes with D under G43. G41/G42 only under G00/G01.
-- Units G71 (mm) and G70 (inch).

control = {
  name = "Fagor 8055",
  coordinates = { mm = { decimals = 3 }, inch = { decimals = 4 } },
  feeds = { mm = { decimals = 1 }, inch = { decimals = 2 } },
  arcs = { maxSweep = 360, fullCircles = true, centre = "incremental", feed = "planar" },
  radiusCompensation = true,
}

local iso = post.include("iso_milling.lua")

-- The header's comment: no comma, which ends it, and at most 20 characters.
local function headerComment(program)
  local text = program.comment ~= "" and program.comment or program.name
  return (text:upper():gsub("[^%w %.%-_/]", ""):sub(1, 20))
end

iso.install {
  header = function(program) return { "%" .. headerComment(program) .. ",MX," } end,
  comment = function(text) return "; " .. text:upper():gsub("[^ -~]", "") end,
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
