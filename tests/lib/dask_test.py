"""A folder of ticket files larger than one machine takes an existing engine: the Python
module's columns (calculate) under dask, one partition a file, on a local cluster of
processes, each file's results written back as a file of its own. Each result file holds
what `table54b-cli batch` writes for the same file, field for field.

usage: dask_test.py MODULE_DIR CLI
"""
import csv
import glob
import io
import os
import subprocess
import sys
import tempfile
import unittest

MODULE_DIR = CLI = None
RESULTS = ("vcf", "volume15", "result", "density_air", "message", "code")


def tickets(part):
    """One partition's tickets, the results as batch writes them (an empty message and code
    for a row that computed)."""
    import table54b
    r = table54b.calculate(part["quantity"], part["temperature"], part["density"])
    r["message"] = ["" if m is None else m for m in r["message"]]
    r["code"] = ["" if c is None else str(c) for c in r["code"]]
    return part.assign(**{k: r[k] for k in RESULTS})


def run_on_a_cluster(files, out_dir):
    import dask.dataframe as dd
    from dask.distributed import Client, LocalCluster
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                      dashboard_address=None) as cluster, Client(cluster):
        frame = dd.read_csv(files, dtype=str, keep_default_na=False, blocksize=None)
        meta = frame._meta.assign(**{k: "" for k in RESULTS})
        frame.map_partitions(tickets, meta=meta).to_csv(
            [os.path.join(out_dir, os.path.basename(f)) for f in files], index=False)


class Dask(unittest.TestCase):
    def test_each_files_results_are_the_batchs(self):
        with tempfile.TemporaryDirectory(dir="/tmp") as work:
            in_dir, out_dir = os.path.join(work, "in"), os.path.join(work, "out")
            os.makedirs(in_dir)
            os.makedirs(out_dir)
            for n in range(3):
                with open(os.path.join(in_dir, f"tickets-{n}.csv"), "w") as f:
                    f.write("ticket,quantity,temperature,density\n")
                    for i in range(200):
                        q = "" if i % 37 == 5 else f"{100 + i * 7 + n}.5"
                        t = "99" if i % 41 == 3 else f"{(i * 13) % 110 - 18}.0"
                        f.write(f"T{n}-{i},{q},{t},0.{650 + (i * 17 + n) % 425:04d}\n")
            files = sorted(glob.glob(os.path.join(in_dir, "*.csv")))
            run_on_a_cluster(files, out_dir)
            for path in files:
                with self.subTest(file=os.path.basename(path)):
                    batch = subprocess.run([CLI, "batch", path], capture_output=True,
                                           text=True, check=True).stdout
                    with open(os.path.join(out_dir, os.path.basename(path))) as f:
                        theirs = list(csv.reader(f))
                    ours = list(csv.reader(io.StringIO(batch)))
                    self.assertEqual(len(theirs), 201)
                    self.assertEqual(theirs, ours)
                    self.assertTrue(any(row[-1] for row in ours[1:]), "no refused row in the file")


if __name__ == "__main__":
    MODULE_DIR, CLI = sys.argv.pop(1), sys.argv.pop(1)
    sys.path.insert(0, MODULE_DIR)
    os.environ["PYTHONPATH"] = MODULE_DIR  # for the cluster's worker processes
    unittest.main()
