// The spectator page's script: follows the room's event stream and keeps the
// standings as a fresh snapshot would show them (docs/formats/race.md,
// "Following a room"). Every text goes in through textContent, never as
// markup, so that no racer's name can become part of the page.
"use strict";

(function () {
    const main = document.getElementById("race");
    if (!main || !window.EventSource) {
        return; // the page refreshes itself instead
    }
    const room = main.getAttribute("data-room");
    const stateNames = {
        open: "waiting for racers",
        countdown: "counting down",
        running: "racing",
        finished: "finished",
        expired: "closed without a race"
    };
    let snapshot = null;
    let clockOffset = 0; // the server's clock less ours
    let startTimer = 0;

    function racerOf(number) {
        return snapshot.racers.find(function (racer) { return racer.racer === number; });
    }

    function placeRacers() {
        snapshot.racers.forEach(function (racer) {
            racer.place = 1 + snapshot.racers.filter(function (other) { return other.total > racer.total; }).length;
        });
    }

    function cell(text) {
        const td = document.createElement("td");
        td.textContent = text;
        return td;
    }

    function row(racer) {
        const tr = document.createElement("tr");
        const latest = racer.turns.length ? racer.turns[racer.turns.length - 1] : null;
        let name = racer.name;
        if (racer.left) {
            name += " (left)";
        } else if (racer.away) {
            name += " (away)";
        } else if (racer.done) {
            name += " (done)";
        } else if (snapshot.state === "open" && racer.ready) {
            name += " (ready)";
        }
        let word = "";
        if (latest && latest.word) {
            word = latest.word + " " + latest.score;
        }
        tr.append(cell(String(racer.place)), cell(name), cell(String(racer.words)), cell(String(racer.total)),
                  cell(word));
        return tr;
    }

    function show() {
        document.getElementById("state").textContent = stateNames[snapshot.state] || snapshot.state;
        document.getElementById("board").textContent =
            snapshot.board === null || snapshot.board === undefined ? "not named yet" : String(snapshot.board);
        const ordered = snapshot.racers.slice().sort(function (a, b) { return a.place - b.place || a.racer - b.racer; });
        document.getElementById("standings").replaceChildren(...ordered.map(row));
        const next = document.getElementById("next");
        if (snapshot.next) {
            const link = document.createElement("a");
            link.href = "/race/" + encodeURIComponent(snapshot.next);
            link.textContent = "The rematch: " + snapshot.next;
            next.replaceChildren(link);
        }
        clearTimeout(startTimer);
        if (snapshot.state === "countdown" && snapshot.startAt) {
            // The room is running from its start on, by the server's clock, without an event.
            startTimer = setTimeout(function () {
                snapshot.state = "running";
                show();
            }, Math.max(0, snapshot.startAt - (Date.now() + clockOffset)));
        }
    }

    const changes = {
        joined: function (data) {
            snapshot.racers.push({
                racer: data.racer, name: data.name, ready: false, left: false, away: false, done: false, place: 1,
                total: 0, words: 0, turns: []
            });
        },
        ready: function (data) {
            const racer = racerOf(data.racer);
            if (racer) {
                racer.ready = true;
            }
        },
        left: function (data) {
            if (snapshot.state === "open") {
                snapshot.racers = snapshot.racers.filter(function (racer) { return racer.racer !== data.racer; });
            } else {
                const racer = racerOf(data.racer);
                if (racer) {
                    racer.left = true;
                    racer.away = false;
                }
            }
            snapshot.creator = data.creator;
        },
        started: function (data) {
            snapshot.state = "countdown";
            snapshot.board = data.board;
            snapshot.startAt = data.startAt;
            snapshot.endsBy = data.endsBy;
            snapshot.expiresAt = null;
        },
        turn: function (data) {
            const racer = racerOf(data.racer);
            if (!racer) {
                return;
            }
            racer.total = data.total;
            racer.words = data.words;
            racer.done = data.done;
            racer.away = false; // a word is the racer back
            if (data.seq !== undefined) {
                racer.turns.push({seq: data.seq, seconds: data.seconds, checked: data.checked, word: data.word,
                                  score: data.score, turn: data.turn});
            }
        },
        finished: function (data) {
            snapshot.state = "finished";
            snapshot.finishedAt = data.at;
            snapshot.racers = data.racers;
        },
        expired: function (data) {
            snapshot.state = "expired";
            snapshot.finishedAt = data.at;
            snapshot.expiresAt = null;
        },
        rematch: function (data) {
            snapshot.next = data.next;
        },
        away: function (data) {
            const racer = racerOf(data.racer);
            if (racer) {
                racer.away = true;
            }
        },
        back: function (data) {
            const racer = racerOf(data.racer);
            if (racer) {
                racer.away = false;
            }
        }
    };

    const source = new EventSource("/race/" + encodeURIComponent(room) + "/events");
    source.addEventListener("snapshot", function (event) {
        snapshot = JSON.parse(event.data);
        clockOffset = snapshot.serverTime - Date.now();
        show();
    });
    Object.keys(changes).forEach(function (name) {
        source.addEventListener(name, function (event) {
            if (!snapshot) {
                return;
            }
            const data = JSON.parse(event.data);
            changes[name](data);
            snapshot.version = Number(event.lastEventId);
            placeRacers();
            show();
        });
    });
})();
