-- SPDX-FileCopyrightText: The Pomavert developers
-- SPDX-License-Identifier: GPL-3.0-or-later
-- wrk script: every request a new upload (a name of its own per thread and
-- request), exactly as the game sends it.
local counter = 0
local threads = 0

function setup(thread)
  threads = threads + 1
  thread:set("id", threads)
end

function request()
  counter = counter + 1
  local path = "/pomavert/upload.asp?level=1&playername=w" .. id .. "-" .. counter ..
      "&upscore=" .. (counter * 7919 % 32768) ..
      "&update=2026-01-02&uptime=0h15m0s&address=bench%40example.org"
  -- An empty body, so wrk writes Content-Length: 0 as the game does.
  return wrk.format("POST", path, {["Content-Type"] = "application/x-www-form-urlencoded"}, "")
end
