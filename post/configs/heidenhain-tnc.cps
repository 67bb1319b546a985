description = "HEIDENHAIN TNC";
programNameRule = "name";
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
  feeds = { mm = { decimals = 0 }, inch = { decimals = 0 } },
  blockNumbers = { start = 0, step = 1, letter = "", max = 999999 },
  arcs = { maxSweep = 360, fullCircles = true, centre = "absolute", maxExtraTurns = 14 },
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

local function comment(text)
  if text ~= nil and text ~= "" then post.block("; " .. text:gsub("[%c]", "")) end
end

function onProgramStart(program)
  metric = program.metric
  programLine = programName(program.name) .. (program.metric and " MM" or " INCH")
  post.block("BEGIN PGM " .. programLine)
  comment(program.comment)
end

function onToolChange(tool)
  local text = "T" .. tool.number .. " D" .. post.coord(tool.diameter)
  if tool.description ~= "" then text = text .. " " .. tool.description end
  comment(text)
  post.block("TOOL CALL " .. tool.number .. " Z S" .. tool.spindleSpeed)
  approachPending = true
end

-- feedRate is nil for rapids. After a tool call the tool goes across at the height the
-- change left, spindle on, then down, coolant on.
local function straight(move, feedRate)
  if approachPending then
    post.block("L", post.word("X", move.x), post.word("Y", move.y), "R0 FMAX M3")
    post.block("L", post.word("Z", move.z), "R0 FMAX M8")
    approachPending = false
    lastZ = move.z
    return
  end
  local radius = radiusWord(move)
  if move.compensation ~= nil then compensating = move.compensation ~= "off" end
  if feedRate == nil and radius == nil and not compensating then radius = "R0" end
  local speed = "FMAX"
  if feedRate ~= nil then speed = feedWord(feedRate) end
  post.block("L", post.axis("X", move.x), post.axis("Y", move.y), post.axis("Z", move.z),
             radius, speed)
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
  post.block("CC", post.word("X", arc.i), post.word("Y", arc.j))
  if arc.turns == 0 and arc.axial == 0 then
    post.block("C", post.word("X", arc.x), post.word("Y", arc.y), direction, feedWord(arc.feed))
  else
    local sign = arc.clockwise and "-" or "+"
    post.block("CP", "IPA" .. sign .. post.number(arc.sweep, 4):gsub("^%+", ""),
               "IZ" .. post.coord(arc.axial), direction, feedWord(arc.feed))
    -- The control ends the helix where the angle takes it; X/Y/Z words repeat from here.
    post.resetModal()
  end
  lastZ = arc.z
end

function onProgramEnd(program)
  post.block("L", post.word("Z", lastZ), "R0 FMAX M2")
  post.block("END PGM " .. programLine)
end
