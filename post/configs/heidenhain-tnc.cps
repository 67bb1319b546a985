description = "HEIDENHAIN TNC";
programNameRule = "name";
programDialect = "heidenhain";
lengthOffsetNumber = "never";
diameterOffsetNumber = "never";
-- HEIDENHAIN TNC 320 / 620 / 640, conversational (Klartext) programs.
-- The control numbers every block from 0: BEGIN PGM first, END PGM last. Radius
-- compensation RL/RR/R0 is switched in straight-line (L) blocks only. An arc is CC (the
-- centre) followed by C to its end point; a helix is CP about the pole CC with the
-- incremental angle IPA and height IZ, IPA and DR of the same sign and at most 5400
-- degrees (15 turns) per block. Feeds of inch programs are entered in 0.1 inch/min, as
-- the TNC manuals give the feed unit; confirm it on an inch-programmed machine.

control = {
  name = "HEIDENHAIN TNC",
  coordinates = { mm = { decimals = 3, plusSign = true }, inch = { decimals = 4, plusSign = true } },
  -- Inch feeds are written in 0.1 inch/min: one decimal of inch/min is what F holds.
  feeds = { mm = { decimals = 0 }, inch = { decimals = 1 } },
  blockNumbers = { start = 0, step = 1, letter = "", max = 999999 },
  -- CP turns by IPA from where the tool stands: post aims every such block at its end point.
  arcs = { maxSweep = 360, fullCircles = true, centre = "absolute", maxExtraTurns = 14,
           feed = "planar", helixByAngle = true, angleDecimals = 4 },
  radiusCompensation = true,
}

local metric = true
local programLine
local lastZ
local approachPending = false
local compensating = false

-- A-Z, a-z, 0-9, "_" and "-", at most 24 characters.
local function programName(name)
  if name == "" then error("HEIDENHAIN: the program needs a name", 0) end
  return (name:gsub("[^%w_%-]", "_"):sub(1, 24))
end

local function feed(value)
  return "F" .. post.feed(metric and value or value * 10)
end

local function feedWord(value)
  return post.modal("F", feed(value))
end

local function radiusWord(move)
  if move.compensation == "left" then return "RL" end
  if move.compensation == "right" then return "RR" end
  if move.compensation == "off" then return "R0" end
  return nil
end

-- A rapid block waits until the next block is known: the last one, the retract, takes
-- the program's M2 instead of being followed by a copy of itself.
local heldRapid

local function writeHeldRapid()
  if heldRapid ~= nil then
    post.block(table.unpack(heldRapid, 1, heldRapid.n))
    heldRapid = nil
  end
end

local function block(...)
  writeHeldRapid()
  post.block(...)
end

-- Comments in capitals of printable ASCII, which every TNC and its file transfer take.
local function comment(text)
  if text ~= nil and text ~= "" then block("; " .. text:upper():gsub("[^ -~]", "")) end
end

function onProgramStart(program)
  metric = program.metric
  programLine = programName(program.name) .. (program.metric and " MM" or " INCH")
  block("BEGIN PGM " .. programLine)
  comment(program.comment)
end

function onToolChange(tool)
  local text = "T" .. tool.number .. " D" .. post.coord(tool.diameter)
  if tool.description ~= "" then text = text .. " " .. tool.description end
  comment(text)
  block("TOOL CALL " .. tool.number .. " Z S" .. tool.spindleSpeed)
  approachPending = true
end

-- feedRate is nil for rapids. After a tool call the tool goes across at the height the
-- change left, spindle on, then down, coolant on.
local function straight(move, feedRate)
  if approachPending then
    block("L", post.word("X", move.x), post.word("Y", move.y), "R0 FMAX M3")
    block("L", post.word("Z", move.z), "R0 FMAX M8")
    approachPending = false
    lastZ = move.z
    return
  end
  local radius = radiusWord(move)
  if move.compensation ~= nil then compensating = move.compensation ~= "off" end
  if feedRate == nil and radius == nil and not compensating then radius = "R0" end
  local words = table.pack("L", post.axis("X", move.x), post.axis("Y", move.y),
                           post.axis("Z", move.z), radius,
                           feedRate == nil and "FMAX" or feedWord(feedRate))
  writeHeldRapid()
  if feedRate == nil then
    heldRapid = words
  else
    post.block(table.unpack(words, 1, words.n))
  end
  lastZ = move.z
end

function onRapid(move)
  straight(move, nil)
end

function onLinear(move)
  straight(move, move.feed)
end

function onArc(arc)
  if arc.plane ~= "XY" then
    error("HEIDENHAIN: this configuration writes arcs in the XY plane only", 0)
  end
  local direction = arc.clockwise and "DR-" or "DR+"
  block("CC", post.word("X", arc.i), post.word("Y", arc.j))
  if arc.turns == 0 and arc.axial == 0 and not arc.full then
    block("C", post.word("X", arc.x), post.word("Y", arc.y), direction, feedWord(arc.feed))
  else
    local sign = arc.clockwise and "-" or "+"
    block("CP", "IPA" .. sign .. post.number(arc.sweep, 4):gsub("^%+", ""),
          "IZ" .. post.coord(arc.axial), direction, feedWord(arc.feed))
    -- The control ends the helix where the angle takes it; X/Y/Z words repeat from here.
    post.resetModal()
  end
  lastZ = arc.z
end

function onProgramEnd(program)
  if heldRapid ~= nil then
    heldRapid[heldRapid.n + 1] = "M2"
    heldRapid.n = heldRapid.n + 1
    writeHeldRapid()
  else
    post.block("L", post.word("Z", lastZ), "R0 FMAX M2")
  end
  post.block("END PGM " .. programLine)
end
