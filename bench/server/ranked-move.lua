-- SPDX-FileCopyrightText: The Pomavert developers
-- SPDX-License-Identifier: GPL-3.0-or-later
-- wrk script: each thread (one connection each: -tN -cN) sends the moves of
-- its own dealt games in order, read from $MOVES/moves-N.txt, one request
-- in flight at a time. A move sent after the file ran out is a retry, which
-- the server answers again; 409s would mean a move went out of turn.
local threads = 0

function setup(thread)
  threads = threads + 1
  thread:set("id", threads)
end

function init(args)
  bodies = {}
  for line in io.lines(os.getenv("MOVES") .. "/moves-" .. id .. ".txt") do bodies[#bodies + 1] = line end
  current = 1
end

-- wrk may ask for a request it never sends (some threads do before their
-- first): the next move is taken only once an answer came.
function request()
  return wrk.format("POST", "/api/v1/ranked/move", {["Content-Type"] = "application/json"}, bodies[current])
end

function response(status, headers, body)
  current = current % #bodies + 1
end
