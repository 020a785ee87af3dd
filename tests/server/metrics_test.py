"""/metrics read by Prometheus's own text parser (python3-prometheus-client):
its counters match the requests made, and other addresses are refused.

usage: metrics_test.py SERVER-PROGRAM
"""
import os
import subprocess
import sys
import tempfile

from prometheus_client.parser import text_string_to_metric_families

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from service_harness import Server, get, post_target  # noqa: E402

RATE_LIMIT = 3


def samples(text):
    """{(sample name, frozenset of labels): value} of a whole exposition."""
    found = {}
    for family in text_string_to_metric_families(text):
        for sample in family.samples:
            found[(sample.name, frozenset(sample.labels.items()))] = sample.value
    return found


def value(found, name, **labels):
    return found.get((name, frozenset(labels.items())), 0)


def main():
    program = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="qs-metrics.")
    db = os.path.join(folder, "scores.sqlite")
    # The server makes the database; the admin command only opens one that is there.
    server = Server(program, folder, db, "--rate-limit", str(RATE_LIMIT), "--metrics-from", "127.0.0.1")
    try:
        subprocess.run([program, "admin", "--db", db, "refuse-name", "Rude"], capture_output=True, check=True)
        expected_status = []

        def post(target, source):
            reply = get(server.port, target, source=source)
            expected_status.append(reply[0])
            return reply[0]

        for i in range(5):  # stored, each from its own player
            assert post(post_target("Ann", 100 + i), "127.5.0.%d" % (i + 1)) == 200
        assert post(post_target("Ann", 100), "127.5.0.1") == 200  # repeated
        assert post(post_target("Ann", 100, word="C4T"), "127.5.1.1") == 400  # invalid
        assert post(post_target("Bob", 100, wordscore=9999), "127.5.1.2") == 400  # invalid
        assert post(post_target("RUDE", 100), "127.5.1.3") == 400  # refused name
        for i in range(RATE_LIMIT + 1):  # the last one is over the limit
            post(post_target("Cy", 200 + i), "127.5.2.1")
        assert expected_status[-1] == 429, expected_status
        for _ in range(2):
            assert get(server.port, "/counter/quarnelsolo.shtml")[0] == 200
        assert get(server.port, "/healthz")[0] == 200

        refused = get(server.port, "/metrics", source="127.0.0.2")
        assert refused and refused[0] == 403, "metrics served to an address not listed: %s" % (refused,)

        status, text = get(server.port, "/metrics")
        assert status == 200, status
        found = samples(text)
        checks = {
            ("quarnelsolo_posts_accepted_total", (("result", "stored"),)): 5 + RATE_LIMIT,
            ("quarnelsolo_posts_accepted_total", (("result", "repeated"),)): 1,
            ("quarnelsolo_posts_refused_total", (("reason", "invalid"),)): 2,
            ("quarnelsolo_posts_refused_total", (("reason", "refused_name"),)): 1,
            ("quarnelsolo_posts_refused_total", (("reason", "rate_limited"),)): 1,
            ("quarnelsolo_posts_refused_total", (("reason", "unavailable"),)): 0,
            ("quarnelsolo_rate_limited_total", ()): 1,
            ("quarnelsolo_database_errors_total", ()): 0,
            ("quarnelsolo_race_games_total", (("result", "stored"),)): 0,
            ("quarnelsolo_race_games_total", (("result", "repeated"),)): 0,
            ("quarnelsolo_race_games_total", (("result", "refused_name"),)): 0,
            ("quarnelsolo_race_games_total", (("result", "failed"),)): 0,
            ("quarnelsolo_requests_total", (("route", "post"),)): len(expected_status),
            ("quarnelsolo_requests_total", (("route", "list"),)): 2,
            # The refused /metrics request is counted; the one being answered is not yet.
            ("quarnelsolo_requests_total", (("route", "metrics"),)): 1,
            ("quarnelsolo_request_duration_seconds_count", (("route", "post"),)): len(expected_status),
            ("quarnelsolo_request_duration_seconds_bucket", (("route", "list"), ("le", "+Inf"))): 2,
        }
        wrong = []
        for (name, labels), wanted in checks.items():
            got = value(found, name, **dict(labels))
            if got != wanted:
                wrong.append("%s%s = %s, expected %s" % (name, dict(labels), got, wanted))
        assert not wrong, "\n".join(wrong)
        health = value(found, "quarnelsolo_requests_total", route="health")
        assert health >= 2, "the start-up wait and the check above are health requests"
        print("ok")
    finally:
        server.stop()
        subprocess.run(["rm", "-rf", folder])


if __name__ == "__main__":
    main()
