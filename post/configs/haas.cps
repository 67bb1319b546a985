description = "HAAS";
programNameRule = "number 1 99999";
programDialect = "fanuc";
-- HAAS mills with the Next Generation Control, FANUC-style programs.
-- Radius compensation needs a non-zero D and is switched on and off on straight moves
-- clear of the part; full circles take I/J, never R.

control = {
  name = "HAAS NGC",
  coordinates = { mm = { decimals = 3, decimalPoint = true },
                  inch = { decimals = 4, decimalPoint = true } },
  feeds = { mm = { decimals = 1, decimalPoint = true },
            inch = { decimals = 2, decimalPoint = true } },
  arcs = { maxSweep = 360, fullCircles = true, centre = "incremental", feed = "planar" },
  radiusCompensation = true,
}

local iso = post.include("iso_milling.lua")

iso.install {
  header = function(program)
    return { "%", string.format("O%05d", iso.programNumber(program.name, 5)) }
  end,
  ending = { "M09", "M05", "G28 G91 Z0.", "G90", "M30" },
  trailer = { "%" },
}
