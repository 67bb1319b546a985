description = "Mazak";
programNameRule = "number 1 99999999";
programDialect = "fanuc";
-- Mazak machining centres, EIA/ISO programs (not Mazatrol). FANUC-like words.
-- Whether a block that ends where it starts needs the turn count P is not documented
-- publicly, so no block is a full circle: every turn is cut in blocks below 360 degrees.

control = {
  name = "Mazak EIA/ISO",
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
    return { "%", string.format("O%d", iso.programNumber(program.name, 8)) }
  end,
  trailer = { "%" },
}
