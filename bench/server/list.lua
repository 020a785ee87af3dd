-- wrk script: the list page, asked for by one client named in
-- X-Forwarded-For (QS_BENCH_CLIENT), beside another client's board pages.
local client = os.getenv("QS_BENCH_CLIENT") or "10.0.0.2"

function request()
  return wrk.format("GET", "/counter/quarnelsolo.shtml", {["X-Forwarded-For"] = client})
end
