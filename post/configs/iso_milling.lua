-- Word-address (ISO 6983, "G-code") milling programs, shared by the configurations of
-- the controls that read them. A configuration calls install with the words its control
-- uses; everything not given keeps the FANUC meaning below, and false leaves a word out.
--
-- The engine has already put every move into the output unit, rounded it to the
-- control's resolution and cut the arcs into blocks the control takes; what is left here
-- is the choice of words.

local iso = {}

-- An offset register word. Register 0 holds no offset: G43 H0 would drive the tool its
-- whole length too deep, G41 D0 would cut the contour with the tool centre.
function iso.offsetWord(letter, number)
  if number < 1 then
    error("the offset number " .. letter .. " must be above 0, not " .. number, 0)
  end
  return letter .. number
end

local defaults = {
  -- Lines before anything else (program number or name); a function of the program.
  header = function(program) return {} end,
  -- Lines after the last block.
  trailer = {},
  comment = function(text)
    return "(" .. text:upper():gsub("[^%w %.,:/=+%-%*#_]", "") .. ")"
  end,
  metric = "G21",
  inch = "G20",
  safeStart = "G17 G40 G49 G80 G90 G94",
  rapid = "G00",
  linear = "G01",
  clockwise = "G02",
  counterClockwise = "G03",
  planes = { XY = "G17", ZX = "G18", YZ = "G19" },
  -- The blocks that load the tool: a text, a list of texts, or nil for none.
  toolChange = function(tool) return "T" .. tool.number .. " M06" end,
  spindleOn = "M03",
  spindleOff = "M05",
  coolantOn = "M08",
  coolantOff = "M09",
  -- Written with the first X/Y position after a tool change.
  workOffset = "G54",
  -- Written with the first Z move after a tool change; nil when the control applies
  -- the length with the tool itself.
  lengthOffset = function(tool) return "G43 " .. iso.offsetWord("H", tool.lengthOffset) end,
  -- Radius compensation words for side "left" or "right".
  compensationOn = function(side, tool)
    return (side == "left" and "G41 " or "G42 ") .. iso.offsetWord("D", tool.diameterOffset)
  end,
  compensationOff = "G40",
  -- Extra full turns of a helix block, for controls that declare control.arcs.maxExtraTurns.
  turnsWord = nil,
  -- The centre word; absolute-centre controls wrap the value.
  centreWord = function(letter, value) return letter .. post.coord(value) end,
  -- Blocks after the last move, before the trailer. G28 is given incrementally (Z0 from
  -- where the tool stands) and absolute mode comes back before the end, so the next program
  -- or an operator's MDI block does not start in G91.
  ending = { "M09", "M05", "G91 G28 Z0.", "G90", "M30" },
}

local axesOfPlane = { XY = { "X", "Y", "Z" }, ZX = { "Z", "X", "Y" }, YZ = { "Y", "Z", "X" } }
local centreOfPlane = { XY = { "I", "J" }, ZX = { "K", "I" }, YZ = { "J", "K" } }
local centreValue = { I = "i", J = "j", K = "k" }
local axisValue = { X = "x", Y = "y", Z = "z" }

-- The tool as the operator reads it in the program: number, diameter, description.
function iso.toolText(tool)
  local text = "T" .. tool.number .. " D" .. post.coord(tool.diameter)
  if tool.description ~= "" then text = text .. " " .. tool.description end
  return text
end

-- The digits of a numeric program name, or an error naming the range the control takes.
-- A leading O, as machinists often type it, is accepted.
function iso.programNumber(name, digits)
  local number = tonumber(name:match("^[Oo]?(%d+)$"))
  if number == nil or number < 1 or number >= 10 ^ digits then
    error("the program number must be a whole number from 1 to " .. string.rep("9", digits) ..
          ", not '" .. name .. "'", 0)
  end
  return number
end

function iso.install(options)
  local c = {}
  for key, value in pairs(defaults) do c[key] = value end
  for key, value in pairs(options) do
    if defaults[key] == nil and key ~= "turnsWord" then
      error("iso.install: unknown option " .. tostring(key), 2)
    end
    c[key] = value
  end

  local tool
  local approachPending = false

  -- The safe start selects the XY plane, and a tool change keeps it. Remembering it keeps
  -- the first arc from repeating the plane word, which some controls read as a plane
  -- change and refuse while radius compensation is on.
  local function rememberSafeStartPlane()
    for word in c.safeStart:gmatch("%S+") do
      if word == c.planes.XY then post.modal("plane", word) end
    end
  end

  local function comment(text)
    if text ~= nil and text ~= "" then post.line(c.comment(text)) end
  end

  local function feedWord(feed)
    return post.modal("F", "F" .. post.feed(feed))
  end

  local function compensationWords(move)
    if move.compensation == nil then return nil end
    if move.compensation == "off" then return c.compensationOff end
    return c.compensationOn(move.compensation, tool)
  end

  -- After a tool change: across at the height the change left, then down with the
  -- length offset, so the tool never travels before its length is known.
  local function approach(move, motionWord, feed)
    if move.compensation ~= nil then
      error("the first move after a tool change cannot switch radius compensation", 0)
    end
    post.block(post.modal("motion", c.rapid), c.workOffset, post.word("X", move.x),
               post.word("Y", move.y))
    post.block(post.modal("motion", motionWord), c.lengthOffset and c.lengthOffset(tool),
               post.word("Z", move.z), feed and feedWord(feed), c.coolantOn)
    approachPending = false
  end

  function onProgramStart(program)
    for _, line in ipairs(c.header(program)) do post.line(line) end
    comment(program.comment)
    if program.metric then post.block(c.metric) else post.block(c.inch) end
    post.block(c.safeStart)
  end

  function onToolChange(newTool)
    if tool ~= nil then
      -- The tool in the spindle comes out with coolant and spindle off.
      post.block(c.coolantOff)
      post.block(c.spindleOff)
    end
    tool = newTool
    comment(iso.toolText(tool))
    local blocks = c.toolChange and c.toolChange(tool)
    if type(blocks) == "string" then blocks = { blocks } end
    for _, block in ipairs(blocks or {}) do post.block(block) end
    post.block("S" .. tool.spindleSpeed, c.spindleOn)
    rememberSafeStartPlane()
    approachPending = true
  end

  function onRapid(move)
    if approachPending then return approach(move, c.rapid, nil) end
    post.block(post.modal("motion", c.rapid), compensationWords(move), post.axis("X", move.x),
               post.axis("Y", move.y), post.axis("Z", move.z))
  end

  function onLinear(move)
    if approachPending then return approach(move, c.linear, move.feed) end
    post.block(post.modal("motion", c.linear), compensationWords(move), post.axis("X", move.x),
               post.axis("Y", move.y), post.axis("Z", move.z), feedWord(move.feed))
  end

  function onArc(arc)
    local axes = axesOfPlane[arc.plane]
    local centre = centreOfPlane[arc.plane]
    local turns = nil
    if arc.turns > 0 then
      if c.turnsWord == nil then error("iso.install: turnsWord is missing", 0) end
      turns = c.turnsWord(arc.turns)
    end
    post.block(post.modal("plane", c.planes[arc.plane]),
               post.modal("motion", arc.clockwise and c.clockwise or c.counterClockwise),
               post.word(axes[1], arc[axisValue[axes[1]]]),
               post.word(axes[2], arc[axisValue[axes[2]]]),
               post.axis(axes[3], arc[axisValue[axes[3]]]),
               c.centreWord(centre[1], arc[centreValue[centre[1]]]),
               c.centreWord(centre[2], arc[centreValue[centre[2]]]),
               turns, feedWord(arc.feed))
  end

  function onProgramEnd(program)
    for _, block in ipairs(c.ending) do post.block(block) end
    for _, line in ipairs(c.trailer) do post.line(line) end
  end
end

return iso
