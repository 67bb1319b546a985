description = "Mitsubishi";
programNameRule = "number 1 99999999";
programDialect = "fanuc";
-- Mitsubishi M70 / M80 machining centres, ISO programs.
-- F on a helix is the speed along the helix (parameter #1235 at its default), so the
-- feed is raised by the helix's slope to keep the thread's feed in the plane. Full-circle
-- blocks are avoided, as for Mazak: each turn goes in blocks below 360 degrees.

control = {
  name = "Mitsubishi M70/M80",
  coordinates = { mm = { decimals = 3, decimalPoint = true },
                  inch = { decimals = 4, decimalPoint = true } },
  feeds = { mm = { decimals = 1, decimalPoint = true },
            inch = { decimals = 2, decimalPoint = true } },
  arcs = { maxSweep = 360, fullCircles = false, centre = "incremental", feed = "composite" },
  radiusCompensation = true,
}

local iso = post.include("iso_milling.lua")

iso.install {
  header = function(program)
    return { "%", string.format("O%d", iso.programNumber(program.name, 8)) }
  end,
  trailer = { "%" },
}
