-- wrk script: every request asks for a board page chosen at random, as a
-- client walking the board numbers would, and the summary tells the pages
-- served from those refused by the page budget. QS_BENCH_CLIENT names the
-- client in X-Forwarded-For (the server trusts loopback as its proxy), so
-- that the budget counts this client apart from the list's.
local client = os.getenv("QS_BENCH_CLIENT") or "10.0.0.1"
local boards = tonumber(os.getenv("QS_BENCH_BOARDS") or "1000000")
local threads = {}

function setup(thread)
  table.insert(threads, thread)
  thread:set("id", #threads)
end

function init()
  math.randomseed(os.time() * 100 + id)
  served = 0
  refused = 0
end

function request()
  return wrk.format("GET", "/board/" .. math.random(1, boards), {["X-Forwarded-For"] = client})
end

function response(status)
  if status == 200 then
    served = served + 1
  elseif status == 429 then
    refused = refused + 1
  end
end

function done(summary, latency, requests)
  local s, r = 0, 0
  for _, thread in ipairs(threads) do
    s = s + thread:get("served")
    r = r + thread:get("refused")
  end
  io.write(string.format("served %d\nrefused %d\n", s, r))
end
