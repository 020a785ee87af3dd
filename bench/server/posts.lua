-- wrk script: every request posts a different, valid result, so that none
-- is taken for a repeat of another and every 200 is one stored row.
-- QS_BENCH_DATE sets the date, so that runs against one database do not
-- take each other's posts for repeats.
local counter = 0
local date = os.getenv("QS_BENCH_DATE") or "12/14/26"
local threads = {}

function setup(thread)
  thread:set("id", #threads + 1)
  table.insert(threads, thread)
end

function request()
  counter = counter + 1
  local name = string.format("w%dn%d", id, counter)
  return wrk.format("GET", "/cgi-bin/quarnelsolo.cgi?name=" .. name ..
    "&date=" .. date .. "&score=" .. (100 + counter % 400) .. "&word=QUARTZ&wordscore=50")
end

function done(summary, latency, requests)
  io.write(string.format("acknowledged %d\n", summary.requests - summary.errors.status))
end
