"""One viewer3d_grid_dump process ("batch") answering every command of a check. The checks
take the tool's command line as their arguments: the tool's path, or a stand-in that forges
some of its answers (forged_dump.py)."""
import subprocess


class GridDump:
    def __init__(self, command):
        self.proc = subprocess.Popen(list(command) + ['batch'], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def lines(self, *args):
        """The output lines of one command."""
        self.proc.stdin.write(' '.join(map(str, args)) + '\n')
        self.proc.stdin.flush()
        out = []
        for line in self.proc.stdout:
            line = line.rstrip('\n')
            if line == 'END':
                break
            out.append(line)
        else:
            raise RuntimeError('viewer3d_grid_dump ended')
        if out and out[-1] == 'FAILED':
            raise RuntimeError('viewer3d_grid_dump refused %r' % (args,))
        return out
