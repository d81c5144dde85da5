-- SPDX-FileCopyrightText: The Pomavert developers
-- SPDX-License-Identifier: GPL-3.0-or-later
-- wrk script: uploads with the replays of real games, each one new, as the
-- game sends them. UPLOADS names the file scores_replay_uploads wrote; the
-- first SKIP of them are left out (those a run before this one sent), and
-- each of the THREADS threads takes every n-th of the rest, so that no
-- upload is sent twice and each is stored, not found stored already.
local threads = 0

function setup(thread)
  threads = threads + 1
  thread:set("id", threads)
end

local uploads = {}
local next_upload = 1

function init(args)
  local file = assert(io.open(os.getenv("UPLOADS"), "rb"))
  local data = file:read("*a")
  file:close()
  local at, index = 1, 0
  local skip = tonumber(os.getenv("SKIP") or "0")
  local share = tonumber(os.getenv("THREADS") or "2")
  while at <= #data do
    local target_end = data:find("\n", at, true)
    local length_end = data:find("\n", target_end + 1, true)
    local target = data:sub(at, target_end - 1)
    local length = tonumber(data:sub(target_end + 1, length_end - 1))
    local body = data:sub(length_end + 1, length_end + length)
    at = length_end + length + 1
    index = index + 1
    if index > skip and index % share == id - 1 then
      uploads[#uploads + 1] = wrk.format("POST", target, {["Content-Type"] = "application/vnd.pomavert.replay"}, body)
    end
  end
end

function request()
  local upload = uploads[next_upload]
  -- Past the last one the first come again and are found stored already
  -- (run.sh counts them from the server's metrics).
  next_upload = next_upload % #uploads + 1
  return upload
end
