"""Whole processes timed in turns, for the benchmarks that compare a program with its floor."""
import subprocess
import time


def best_in_turns(commands, rounds):
    """Each named command run `rounds` times, the commands in turns: the best time of each
    (seconds) and the output of its last run."""
    best, outputs = {}, {}
    for _ in range(rounds):
        for name, command in commands.items():
            start = time.perf_counter()
            done = subprocess.run(command, stdout=subprocess.PIPE, check=True)
            seconds = time.perf_counter() - start
            best[name] = min(best.get(name, seconds), seconds)
            outputs[name] = done.stdout
    return best, outputs
