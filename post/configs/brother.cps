description = "Brother";
programNameRule = "number 1 9999";
programDialect = "fanuc";
-- Brother SPEEDIO (CNC-C00) in NC language mode, FANUC-style programs. No public
-- programming manual was available: the words are FANUC's, and blocks stay below a full
-- circle as the safer choice.

control = {
  name = "Brother CNC-C00",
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
    return { "%", string.format("O%04d", iso.programNumber(program.name, 4)) }
  end,
  trailer = { "%" },
}
