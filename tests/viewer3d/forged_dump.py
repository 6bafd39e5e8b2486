#!/usr/bin/env python3
"""A stand-in for viewer3d_grid_dump's batch mode that passes every command to the real tool
and forges the answers to the commands starting with COMMAND, so that a test can show that a
check fails on them:
  forged_dump.py TOOL shift COMMAND   the first point's x moved by 0.001
  forged_dump.py TOOL empty COMMAND   no line at all (a catalogue without entries)
(a last argument "batch", as dump_client gives it, is ignored)."""
import subprocess
import sys

tool, mode, forged = sys.argv[1], sys.argv[2], sys.argv[3].split()
assert mode in ('shift', 'empty'), mode
real = subprocess.Popen([tool, 'batch'], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

for command in sys.stdin:
    real.stdin.write(command)
    real.stdin.flush()
    answer = []
    for line in real.stdout:
        answer.append(line)
        if line == 'END\n':
            break
    if command.split()[:len(forged)] == forged:
        if mode == 'empty':
            answer = ['END\n']
        else:
            fields = answer[1].split(',')
            fields[4] = repr(float(fields[4]) + 0.001)
            answer[1] = ','.join(fields)
    sys.stdout.write(''.join(answer))
    sys.stdout.flush()
