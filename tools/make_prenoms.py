#!/usr/bin/python3
"""Writes data/prenoms.txt, the French name days, one line per day of a leap year.

Each line: the day key "DD/MM" (five characters), then the names of that day joined by ", ".
The names come from the French name-day calendar of Debian's `calendar` package (BSD licence,
see data/prenoms.txt.LICENSE); the days it leaves out are filled from the table below.

Usage: tools/make_prenoms.py [calendar.fetes] [output file]
"""
import datetime
import pathlib
import re
import sys

SOURCE = "/usr/share/calendar/fr_FR/calendar.fetes"

# Days without an entry in the source calendar (mostly feast days), filled by hand.
BY_HAND = {
    (25, 3): ["Annonciade", "Humbert"], (1, 5): ["Joseph", "Jérémie"], (8, 5): ["Désiré"],
    (13, 5): ["Rolande"], (27, 5): ["Augustin"], (31, 5): ["Pétronille", "Perrine"],
    (10, 6): ["Landry"], (16, 7): ["Carmen"], (6, 8): ["Sixte"], (8, 9): ["Adrien"],
    (14, 9): ["Materne"], (1, 11): ["Toussaint"], (2, 11): ["Victorin"], (21, 11): ["Maur"],
    (8, 12): ["Marie", "Immaculée"],
}

PATTERNS = [r"Aujourd'hui, c'est la St\(e\) (.+)\.$", r"N'oubliez pas les (.+) !$",
            r"Bonne fête aux (.+) !$", r"C'est la St (.+) !$"]
# "Bonne fête aux Bernadette et aux Nadine !" names two days' names in one sentence.
JOINED = r" et (?:aux |les )?"
# One name: capitalised, maybe compound, maybe followed by its other spellings in brackets.
NAME = r"[A-ZÀ-Ý][a-zà-ÿ]+(?:[-'][A-ZÀ-Ýa-zà-ÿ]+)*(?: \([^()]+\))?"


def read_calendar(path):
    days = {}
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        m = re.match(r"(\d\d)/(\d\d)\t(.*)", line)
        if not m:
            continue
        for p in PATTERNS:
            n = re.match(p, m[3].strip())
            if n:
                names = days.setdefault((int(m[2]), int(m[1])), [])
                for name in re.split(JOINED, n[1]):
                    if not re.fullmatch(NAME, name):
                        sys.exit(f"{m[1]}/{m[2]}: {name!r} is not one name")
                    if name not in names:
                        names.append(name)
                break
    return days


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else SOURCE
    out = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else
                       pathlib.Path(__file__).resolve().parent.parent / "data" / "prenoms.txt")
    days = read_calendar(src)
    lines = []
    day = datetime.date(2024, 1, 1)  # a leap year, so 29 February has its line
    while day.year == 2024:
        key = (day.day, day.month)
        names = days.get(key) or BY_HAND.get(key)
        if not names:
            sys.exit(f"no name for {key}")
        lines.append(f"{day.day:02d}/{day.month:02d}" + ", ".join(names))
        day += datetime.timedelta(days=1)
    out.write_bytes(("\r\n".join(lines) + "\r\n").encode("utf-8"))
    print(f"{out}: {len(lines)} days")


if __name__ == "__main__":
    main()
