description = "FANUC";
programNameRule = "number 1 9999";
programDialect = "fanuc";
-- FANUC Series 0i / 30i machining centres, ISO programs.
-- G21/G20 stand alone at the start; every number carries a decimal point, since a
-- number without one counts least input increments (X1 = 0.001 mm). I/J are taken from
-- the start point; a block may be a full circle and a helix adds Z to G02/G03.

control = {
  name = "FANUC 0i / 30i",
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
    return { "%", string.format("O%04d", iso.programNumber(program.name, 4)) }
  end,
  trailer = { "%" },
}
