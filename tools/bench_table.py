#!/usr/bin/env python3
"""Medians and spreads of benchmark runs, and the README's table of ratios.

usage: python3 tools/bench_table.py RESULT.json [RESULT.json ...]

Each RESULT.json is what a benchmark program wrote with
  --benchmark_repetitions=N --benchmark_out=RESULT.json --benchmark_out_format=json
(project_bench, tree_bench, wizard_bench). First every benchmark: the median
of its N runs, and the lowest and highest. Then each row of the README's
table: ours and the baseline as medians with their spread, and the ratio as
the median of the runs' ratios (run i of ours against run i of the baseline)
with their range. A baseline of several benchmarks is their sum, run by run.
"""
import json
import statistics
import sys

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

# (case, ours, baseline, baseline's description); a baseline may be a list
# of benchmarks whose times add up.
ROWS = [
    ("save, 100 presets (mixed)", "project_save/100/1", "tinyxml_print/100/1", "TinyXML's print of the document"),
    ("save, 1,000 presets (mixed)", "project_save/1000/1", "tinyxml_print/1000/1", "TinyXML's print"),
    ("save, 10,000 presets (mixed)", "project_save/10000/1", "tinyxml_print/10000/1", "TinyXML's print"),
    ("save, 10,000 presets, no hybrid", "project_save/10000/0", "tinyxml_print/10000/0", "TinyXML's print"),
    ("load, 10,000 presets (mixed)", "project_load/10000/1", "tinyxml_parse/10000/1", "TinyXML's parse"),
    ("load, 100 presets with hybrids", "project_load/100/1", "project_load/100/0",
     "the same without hybrid presets"),
    ("load, 1,000 presets with hybrids", "project_load/1000/1", "project_load/1000/0", "the same without"),
    ("load, 10,000 presets with hybrids", "project_load/10000/1", "project_load/10000/0", "the same without"),
    ("load, 100 presets, each hybrid on its own custom line", "project_load_distinct_hybrids/100/1",
     "project_load/100/0", "without hybrids"),
    ("load, 1,000 presets, each hybrid on its own custom line", "project_load_distinct_hybrids/1000/1",
     "project_load/1000/0", "without hybrids"),
    ("load, 10,000 presets, each hybrid on its own custom line", "project_load_distinct_hybrids/10000/1",
     "project_load/10000/0", "without hybrids"),
]
# The table shapes of bench_cwdb.h, by number.
SHAPES = ["plain table", "table with an index on `device_name`", "view over the table",
          "index on `device_name, abs(r1)`", "index on `abs(r1)`", "table WITHOUT ROWID", "view over a join",
          "view with ORDER BY r1, r2, c1", "table with an INTEGER PRIMARY KEY", "partial index on one R1 value"]
for records, shown in ((100000, "100,000"), (1000000, "1,000,000")):
    for shape, name in enumerate(SHAPES):
        ROWS.append((f"wizard lists (no choice yet), {shown} records, {name}",
                     f"wizard_lists/{records}/{shape}/min_time:1.000", f"sqlite_lists/{records}/{shape}/min_time:1.000",
                     "SQLite's `select distinct` of each list and `count(*)`"))
for records, shown in ((100000, "100,000"), (1000000, "1,000,000")):
    ROWS += [
        (f"wizard record count, {shown} records", f"wizard_count/{records}/-1/min_time:1.000",
         f"sqlite_count/{records}/-1/min_time:1.000", "SQLite's `select count(*)`"),
        (f"wizard register map of the chosen record, {shown} records", f"wizard_prompts/{records}/-1/min_time:1.000",
         f"sqlite_prompts/{records}/-1/min_time:1.000", "SQLite's `select coefs ... where` (first row)"),
        (f"wizard database open and check, {shown} records", f"wizard_open/{records}/-1/min_time:1.000", None, ""),
    ]
ROWS += [
    ("project load, 40 database presets on 100,000 records (model)", "db_project_load/40/min_time:1.000",
     "sqlite_lookups/40/min_time:1.000", "SQLite's own 40 lookups (`select coefs ... where`, to the end)"),
]
for records, shown in ((100000, "100,000"), (1000000, "1,000,000")):
    ROWS += [
        (f"window: SEARCH DATABASE until the wizard shows its lists, {shown} records",
         f"window_open/{records}/manual_time", f"db_open/{records}",
         "the database work of it (open, check, lists, information)"),
        (f"the same, {shown} records", f"window_open/{records}/manual_time", f"sqlite_open/{records}",
         "SQLite's `select distinct` of each list, `count(*)` and the information row"),
        (f"wizard's database work at the window's open, {shown} records", f"db_open/{records}",
         f"sqlite_open/{records}", "SQLite's `select distinct` of each list, `count(*)` and the information row"),
    ]
    for pick, what in ((0, "a Zref"), (1, "an Rprot")):
        ROWS += [
            (f"window: picking {what} until the lists show it, {shown} records",
             f"window_pick/{records}/{pick}/manual_time", f"db_pick/{records}/{pick}", "the database work of it"),
            (f"the same, {shown} records", f"window_pick/{records}/{pick}/manual_time", f"sqlite_pick/{records}/{pick}",
             "SQLite's `select distinct` of each list and `count(*)`"),
        ]
ROWS += [
    ("window: project load, 40 database presets on 100,000 records", "window_project_load/40",
     "model_project_load/40", "the model's load of the file"),
    ("the same", "window_project_load/40", "sqlite_project_lookups/40", "SQLite's own 40 lookups"),
    ("load into the main window's tree, 100 presets", "tree_load/100", "bare_tree_fill/100",
     "a bare tree control filled with the labels"),
    ("load into the main window's tree, 1,000 presets", "tree_load/1000", "bare_tree_fill/1000", "the bare tree"),
    ("load into the main window's tree, 10,000 presets", "tree_load/10000", "bare_tree_fill/10000", "the bare tree"),
    ("the same, 10,000 presets", "tree_load/10000", ["model_load/10000", "bare_tree_fill/10000"],
     "the model's load of the file alone plus the bare tree"),
]


def load(paths):
    runs = {}
    for path in paths:
        with open(path) as f:
            data = json.load(f)
        for b in data["benchmarks"]:
            if b.get("run_type") != "iteration" or b.get("error_occurred"):
                continue
            ms = b["real_time"] * TO_MS[b.get("time_unit", "ns")]
            runs.setdefault(b["run_name"], {})[b.get("repetition_index", 0)] = ms
    return runs


def figure(ms):
    if ms >= 100:
        return f"{ms:.0f}"
    if ms >= 10:
        return f"{ms:.1f}"
    if ms >= 1:
        return f"{ms:.2f}"
    return f"{ms:.3f}"


def spread(values, unit=" ms", fmt=figure):
    return (f"median {fmt(statistics.median(values))}{unit}, {fmt(min(values))} to {fmt(max(values))} "
            f"over {len(values)} runs")


def main(paths):
    runs = load(paths)
    for name in sorted(runs):
        print(f"{name}: {spread(list(runs[name].values()))}")
    print()
    print("| case | ours | baseline | ratio |")
    print("| --- | --- | --- | --- |")
    for case, ours, base, what in ROWS:
        if ours not in runs:
            continue
        ours_runs = runs[ours]
        if base is None:
            print(f"| {case} | {spread(list(ours_runs.values()))} | (none) | |")
            continue
        names = base if isinstance(base, list) else [base]
        if any(n not in runs for n in names):
            continue
        reps = sorted(set(ours_runs).intersection(*(runs[n] for n in names)))
        base_runs = [sum(runs[n][r] for n in names) for r in reps]
        ratios = [ours_runs[r] / b for r, b in zip(reps, base_runs)]
        ratio_text = spread(ratios, unit="", fmt=lambda v: f"{v:.2f}")
        print(f"| {case} | {spread([ours_runs[r] for r in reps])} | {what}, {spread(base_runs)} | {ratio_text} |")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
