"""One 2004 ticket through the command line's verbs: every option used or refused, a refusal
a refusal (status 2, its reason, valid JSON), the same figures from explain, batch and compare.

Usage: ticket_2004_test.py CLI
"""
import csv
import io
import json
import math
import random
import subprocess
import sys
import unittest

CLI = None
EXPLAIN = ["explain", "--edition", "2004"]


def run(*args, stdin=None):
    return subprocess.run([CLI, *args], capture_output=True, text=True, input=stdin)


def explained(*args):
    r = run(*EXPLAIN, *args, "--json")
    return r.returncode, json.loads(r.stdout) if r.stdout else None, r.stderr


class OptionsAreUsed(unittest.TestCase):
    def test_base_60_is_fahrenheit(self):
        status, j, _ = explained("--commodity", "B", "--rho60", "850", "--temperature", "60",
                                 "--base", "60")
        self.assertEqual(status, 0)
        self.assertEqual(j["t_f"], 60)
        self.assertEqual(j["ctpl_rounded"], 1)

    def test_the_factor_is_at_the_tanks_temperature(self):
        base = ["--commodity", "B", "--rho-observed", "827.3", "--observed-temperature", "35",
                "--unit", "C", "--base", "15", "--volume", "1000"]
        factors = {t: explained(*base, "--temperature", t)[1]["ctpl_rounded"]
                   for t in ("20", "50", "35")}
        self.assertEqual(len(set(factors.values())), 3, factors)
        lab = explained(*base)[1]  # no tank temperature: the tank is at the lab's
        self.assertEqual(lab["ctpl_rounded"], factors["35"])

    def test_a_density_at_60_f_goes_to_a_metric_base(self):
        at60 = explained("--commodity", "B", "--rho60", "850", "--temperature", "30",
                         "--base", "15")[1]
        at15 = explained("--commodity", "B", "--rho15", "850", "--temperature", "30")[1]
        self.assertNotEqual(at60["ctpl_rounded"], at15["ctpl_rounded"])
        self.assertEqual(at60["rho_60"], 850)
        self.assertAlmostEqual(at60["rho_T"], 850 * at60["ctl_60"], places=9)

    def test_a_density_at_15_goes_to_the_base_asked_for(self):
        to20 = explained("--commodity", "B", "--rho15", "850", "--temperature", "20",
                         "--base", "20")[1]
        self.assertEqual(to20["ctpl_rounded"], 1)  # at the base itself

    def test_unused_and_conflicting_options_are_usage_errors(self):
        rho60 = ["--commodity", "B", "--rho60", "850", "--temperature", "60"]
        for args, named in (
                (["--rho-observed", "719.57", "--observed-temperature", "27.2", "--pressure",
                  "82.2"], "--pressure"),
                (rho60 + ["--alpha60", "0.0005"], "--alpha60"),
                (rho60 + ["--quantity", "100"], "--quantity"),
                (rho60 + ["--printed"], "--printed"),
                (rho60 + ["--observed-temperature", "60"], "--observed-temperature"),
                (rho60 + ["--base", "25"], "--base"),
                (["--round", "1.5", "--resolution", "1", "--temperature", "60"], "--temperature")):
            with self.subTest(args=args):
                r = run(*EXPLAIN, *args)
                self.assertEqual(r.returncode, 64, r.stdout + r.stderr)
                self.assertIn(named, r.stderr)


    def test_batch_refuses_what_its_edition_does_not_use(self):
        rows = "quantity,temperature,density\n120,25,0.85\n"
        for args, named in ((["--commodity", "A"], "--commodity"),
                            (["--base", "20"], "--base"),
                            (["--edition", "2004", "--printed"], "--printed"),
                            (["--edition", "2004", "--base", "25"], "--base")):
            with self.subTest(args=args):
                r = run("batch", *args, stdin=rows)
                self.assertEqual(r.returncode, 64)
                self.assertEqual(r.stdout, "")
                self.assertIn(named, r.stderr)


class ValidJson(unittest.TestCase):
    def test_each_key_once(self):
        def unique(pairs):
            keys = [k for k, _ in pairs]
            self.assertEqual(len(keys), len(set(keys)), keys)
            return dict(pairs)
        for form in (["--rho60", "853.77"], ["--rho15", "853.77"],
                     ["--rho-observed", "853.77", "--observed-temperature", "21.4"]):
            for base in ("60", "15", "20"):
                with self.subTest(form=form, base=base):
                    r = run(*EXPLAIN, "--json", "--commodity", "C", "--alpha60", "0.000612", *form,
                            "--temperature", "-31.7", "--unit", "C", "--base", base)
                    self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
                    json.loads(r.stdout, object_pairs_hook=unique)


class Lines(unittest.TestCase):
    def test_each_step_line_says_what_made_it(self):
        for args in (["--rho60", "850", "--temperature", "80", "--pressure", "100", "--volume", "10"],
                     ["--rho15", "850", "--temperature", "30", "--base", "20"],
                     ["--rho-observed", "827.3", "--observed-temperature", "35", "--temperature",
                      "20", "--unit", "C", "--base", "15", "--volume", "1000"],
                     ["--rho-observed", "850", "--observed-temperature", "70", "--observed-pressure",
                      "5", "--temperature", "90", "--pressure", "50", "--volume", "1"],
                     ["--commodity", "C", "--alpha60", "0.0005", "--rho60", "850", "--temperature",
                      "80", "--pressure", "100", "--pressure-unit", "bar"],
                     ["--api60", "30", "--temperature", "100"],
                     ["--temperature", "100"], ["--round", "1.25", "--resolution", "0.1"]):
            with self.subTest(args=args):
                r = run(*EXPLAIN, *args)
                self.assertEqual(r.returncode, 0, r.stderr)
                for line in r.stdout.splitlines():
                    self.assertGreaterEqual(len(line.split(None, 2)), 3, line)


class RefusalsAreRefusals(unittest.TestCase):
    def test_a_density_outside_the_range_says_so_and_names_it(self):
        for args, words in ((["--commodity", "B", "--rho15", "1300", "--temperature", "20"],
                             "610.6 to 1163.5 kg/m3"),
                            (["--commodity", "D", "--rho60", "700", "--temperature", "60"],
                             "800.9 to 1163.5 kg/m3"),
                            (["--commodity", "A", "--api60", "150", "--temperature", "60"],
                             "API gravity")):
            with self.subTest(args=args):
                status, j, _ = explained(*args)
                self.assertEqual(status, 2)
                self.assertIn("outside", j["message"])
                self.assertIn(words, j["message"])

    def test_no_input_is_an_internal_error(self):
        for args in (["--round", "1", "--resolution", "0"],
                     ["--round", "1e308", "--resolution", "1e-10"],
                     ["--commodity", "B", "--rho60", "800", "--temperature", "0", "--volume",
                      "1.79e308"],
                     ["--temperature", "1e300"]):
            with self.subTest(args=args):
                r = run(*EXPLAIN, *args, "--json")
                self.assertEqual(r.returncode, 2, r.stderr)
                self.assertIn("message", json.loads(r.stdout))

    def test_compare_notes_that_a_and_d_differ_by_their_commodity(self):
        for commodity, noted in (("A", True), ("D", True), ("B", False)):
            r = run("compare", "--quantity", "1000", "--temperature", "41.25", "--density",
                    "0.9253", "--commodity", commodity)
            self.assertEqual(r.returncode, 0)
            self.assertEqual("commodity's, not the edition's" in r.stderr, noted, commodity)

    def test_compare_refuses_on_standard_error(self):
        r = run("compare", "--quantity", "-1", "--temperature", "25", "--density", "0.85")
        self.assertEqual(r.returncode, 2)
        self.assertEqual(r.stdout, "")
        self.assertNotEqual(r.stderr, "")
        r = run("compare", "--quantity", "1e308", "--temperature", "10", "--density", "0.85")
        self.assertIn(r.returncode, (0, 2), r.stderr)


class HostileRuns(unittest.TestCase):
    def test_no_input_ends_in_an_internal_error_or_invalid_json(self):
        rng = random.Random(11)
        nums = ["0", "-1", "1e308", "-1e308", "1e-320", "850", "0.85", "60", "15", "302", "-58",
                "1500", "1501", "1e300", "5e-4", "610.6", "1163.5", "100", "-10", "800.9"]
        forms = ["--rho60", "--api60", "--rd60", "--rho-observed", "--api-observed",
                 "--rd-observed", "--rho15", "--rho20"]
        nums.append("1.79e308")
        for _ in range(300):
            kind = rng.random()
            if kind < 0.1:  # a conversion alone, or a rounding alone
                args = ["--temperature", rng.choice(nums)]
            elif kind < 0.2:
                args = ["--round", rng.choice(nums), "--resolution", rng.choice(nums + ["1e-10"])]
            if kind < 0.2:
                with self.subTest(args=args):
                    r = run(*EXPLAIN, *args, "--json")
                    self.assertIn(r.returncode, (0, 2), r.stderr)
                    json.loads(r.stdout, parse_constant=lambda name: self.fail(name))
                continue
            c, form = rng.choice("ABCD"), rng.choice(forms)
            args = ["--commodity", c, form, rng.choice(nums), "--temperature", rng.choice(nums)]
            if c == "C":
                args += ["--alpha60", rng.choice(["5e-4", "1e-3", "1e308", "-1"])]
            if "observed" in form:
                args += ["--observed-temperature", rng.choice(nums)]
                if rng.random() < 0.5:
                    args += ["--observed-pressure", rng.choice(nums)]
            for option, values in (("--pressure", nums), ("--base", ["60", "15", "20"]),
                                   ("--unit", ["C", "F"]), ("--volume", nums),
                                   ("--pressure-unit", ["psi", "bar", "kPa"])):
                if rng.random() < 0.4:
                    args += [option, rng.choice(values)]
            with self.subTest(args=args):
                r = run(*EXPLAIN, *args, "--json")
                self.assertIn(r.returncode, (0, 2), r.stderr)
                json.loads(r.stdout, parse_constant=lambda name: self.fail(name))


class Tables(unittest.TestCase):
    def table(self, *args):
        return run("table", "--edition", "2004", *args)

    def test_an_axis_value_is_read_in_any_form_and_computed_as_given(self):
        exp = self.table("--table", "54B", "--density", "850", "--temperature", "0:1:1e-1")
        plain = self.table("--table", "54B", "--density", "850", "--temperature", "0.0:1.0:0.1")
        self.assertEqual(exp.returncode, 0, exp.stderr)
        self.assertEqual(exp.stdout, plain.stdout)
        self.assertTrue(exp.stdout.startswith("density,0.0,0.1,0.2,"), exp.stdout)
        a = self.table("--table", "6C", "--alpha", "5e-4", "--temperature", "100").stdout
        b = self.table("--table", "6C", "--alpha", "0.0005", "--temperature", "100").stdout
        self.assertEqual(a, b)
        self.assertIn("0.97988", a)

    def test_too_many_cells_or_a_value_outside_the_range_is_a_usage_error(self):
        for args, named in ((["--table", "6A", "--api", "0:100:0.001", "--temperature",
                              "0:300:0.003"], "cells"),
                            (["--table", "6A", "--api", "120", "--temperature", "60"], "--api"),
                            (["--table", "54B", "--density", "850", "--temperature", "200"],
                             "--temperature")):
            with self.subTest(args=args):
                r = self.table(*args)
                self.assertEqual(r.returncode, 64)
                self.assertEqual(r.stdout, "")
                self.assertIn(named, r.stderr)


class Separators(unittest.TestCase):
    def test_the_2004_verbs_read_and_write_under_the_locale(self):
        de = run("table", "--edition", "2004", "--table", "54B", "--density", "850,5",
                 "--temperature", "10,5", "--locale", "de_DE")
        plain = run("table", "--edition", "2004", "--table", "54B", "--density", "850.5",
                    "--temperature", "10.5")
        self.assertEqual(de.returncode, 0, de.stderr)
        # The same cells, each number with a decimal comma and so quoted.
        want = [[f'"{f.replace(".", ",")}"' if "." in f else f for f in line.split(",")]
                for line in plain.stdout.splitlines()]
        self.assertEqual(de.stdout.splitlines(), [",".join(line) for line in want])
        status, j, _ = explained("--rho60", "850,5", "--temperature", "60", "--locale", "de_DE")
        self.assertEqual((status, j["rho_60"]), (0, 850.5))
        cmp = run("compare", "--quantity", "1234,5", "--temperature", "25,0", "--density",
                  "0,8500", "--locale", "de_DE", "--grouping")
        self.assertEqual(cmp.returncode, 0, cmp.stderr)
        self.assertIn('"1.224,', cmp.stdout)


class OneTicketOneAnswer(unittest.TestCase):
    def test_explain_batch_and_compare_give_the_same_volume(self):
        rng = random.Random(20270104)
        tickets = [("150", "25", "0.85"), ("12.5", "41.25", "0.9253")]
        for _ in range(30):
            tickets.append((f"{rng.uniform(1, 5000):.3f}", f"{rng.uniform(-10, 90):.2f}",
                            f"{rng.uniform(0.66, 1.07):.4f}"))
        rows = "\n".join(",".join(t) for t in tickets)
        batch = run("batch", "--edition", "2004", stdin="quantity,temperature,density\n" + rows)
        self.assertEqual(batch.returncode, 0, batch.stderr)
        batched = list(csv.DictReader(io.StringIO(batch.stdout)))
        for (q, t, d), row in zip(tickets, batched):
            with self.subTest(ticket=(q, t, d)):
                cmp = {r["rule"]: r for r in csv.DictReader(io.StringIO(
                    run("compare", "--quantity", q, "--temperature", t, "--density", d).stdout))}
                j = explained("--commodity", "B", "--rho15", str(float(d) * 1000), "--temperature",
                              t, "--volume", q)[1]
                self.assertEqual(row["vcf"], cmp["B"]["vcf"])
                self.assertEqual(row["volume15"], cmp["B"]["volume15"])
                self.assertEqual(float(row["vcf"]), j["ctpl_rounded"])
                self.assertEqual(f'{j["volume_base_rounded"]:.3f}', row["volume15"])


if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    unittest.main()
