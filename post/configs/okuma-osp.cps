description = "Okuma OSP";
programNameRule = "number 1 9999";
programDialect = "okuma";
-- Okuma OSP-P machining centres, EIA programs.
-- The tool length is G56 H; G49 does not exist there and G53 cancels the length, so the
-- start block leaves the length alone. The work coordinates stay as set on the machine.
-- Arc centres from the start point; blocks stay below a full circle.

control = {
  name = "Okuma OSP-P",
  coordinates = { mm = { decimals = 3, decimalPoint = true },
                  inch = { decimals = 4, decimalPoint = true } },
  feeds = { mm = { decimals = 1, decimalPoint = true },
            inch = { decimals = 2, decimalPoint = true } },
  arcs = { maxSweep = 360, fullCircles = false, centre = "incremental", feed = "planar" },
  radiusCompensation = true,
}

local iso = post.include("iso_milling.lua")

iso.install {
  header = function(program)
    return { string.format("O%d", iso.programNumber(program.name, 4)) }
  end,
  safeStart = "G17 G40 G80 G90 G94",
  workOffset = false,
  lengthOffset = function(tool) return "G56 " .. iso.offsetWord("H", tool.lengthOffset) end,
  ending = { "M09", "M05", "M02" },
}
