"""One viewer3d_grid_dump process ("batch") answering every command of a check."""
import subprocess


class GridDump:
    def __init__(self, path):
        self.proc = subprocess.Popen([path, 'batch'], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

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
