#!/usr/bin/env python3
"""Writes seeded random replay scripts (clicks on every button and command, clock advances from a
millisecond to 16 minutes) into a folder, to compare the replay tool's output byte for byte
before and after a change that must not change behaviour:

    tools/replay/random_scripts.py DIR
    for f in DIR/*.jsonl; do build/default/tools/replay/replay --first < $f > $f.out; done
"""
import json
import pathlib
import random
import sys

NAMES = ["menudeal", "menupause", "menustop", "cmdinsert1", "cmdinsert2", "cmdinsert3",
         "cmdinsert4", "cmdlukitse1", "cmdlukitse2", "cmdlukitse3", "cmdlukitse4", "cmdlukitse5",
         "cmdvoitto", "cmdpieni", "cmdsuuri", "cmdtuplaus", "cmdpanos", "cmdjako", "cmdjako2"]
WEIGHTS = [1, 1, 0.3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 3, 3, 4, 2, 8, 8]
ADVANCES = [1, 50, 100, 333, 1000, 5000, 60000, 300000, 1000000]

out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "replay-scripts")
out.mkdir(parents=True, exist_ok=True)
for seed in range(40):
    r = random.Random(seed)
    lines = [json.dumps({"click": "menudeal"})]
    for _ in range(r.choice([300, 1500, 4000])):
        if r.random() < 0.3:
            lines.append(json.dumps({"advance": r.choice(ADVANCES)}))
        else:
            lines.append(json.dumps({"click": r.choices(NAMES, WEIGHTS)[0]}))
    (out / f"s{seed}.jsonl").write_text("\n".join(lines) + "\n")
