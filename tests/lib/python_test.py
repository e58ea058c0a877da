"""The Python module against the C library it wraps (through ctypes), on the same grid:
scalars equal to the library's doubles, arrays equal to scalars, NaN where the library
refuses; the window's calculation, its refusals and its steps.

usage: python_test.py MODULE_DIR LIBRARY [CLI]
"""
import concurrent.futures
import ctypes
import math
import os
import pickle
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, sys.argv.pop(1))
LIBRARY = ctypes.CDLL(sys.argv.pop(1))
CLI = sys.argv.pop(1) if len(sys.argv) > 1 and not sys.argv[1].startswith("-") else None
LIBRARY.t54b_vcf.argtypes = [ctypes.c_double, ctypes.c_double, ctypes.c_int,
                             ctypes.POINTER(ctypes.c_double)]
LIBRARY.t54b_2004_factor.argtypes = [ctypes.c_char, ctypes.c_int] + [ctypes.c_double] * 4 + [
    ctypes.POINTER(ctypes.c_double)]

import numpy  # noqa: E402
import table54b  # noqa: E402


def library_vcf(density, temperature, decimals):
    vcf = ctypes.c_double()
    status = LIBRARY.t54b_vcf(density, temperature, decimals, ctypes.byref(vcf))
    return vcf.value if status == 0 else None


def grid():
    densities = [650 + 2.5 * k for k in range(171)]
    for seam in (650.0, 770.8, 787.5, 838.5, 1075.0):
        densities += [seam, math.nextafter(seam, 0), math.nextafter(seam, 2000)]
    temperatures = [-40 + 0.5 * k for k in range(271)]
    return densities, temperatures


class Factors(unittest.TestCase):
    def test_scalars_are_the_librarys_doubles(self):
        densities, temperatures = grid()
        for decimals in (0, 7):
            for d in densities:
                for t in temperatures[::9]:
                    expected = library_vcf(d, t, decimals)
                    if expected is None:
                        with self.assertRaises(ValueError):
                            table54b.vcf(d, t, decimals)
                    else:
                        self.assertEqual(table54b.vcf(d, t, alpha_decimals=decimals), expected)

    def test_arrays_equal_the_scalars_and_are_nan_where_there_is_no_factor(self):
        densities, temperatures = grid()
        d, t = numpy.meshgrid(numpy.array(densities), numpy.array(temperatures))
        for decimals in (0, 7):
            factors = table54b.vcf(d, t, alpha_decimals=decimals)
            self.assertEqual(factors.shape, d.shape)
            self.assertEqual(factors.dtype, numpy.float64)
            for (i, j), value in numpy.ndenumerate(factors[::17, :]):
                expected = library_vcf(d[i * 17, j], t[i * 17, j], decimals)
                if expected is None:
                    self.assertTrue(math.isnan(value))
                else:
                    self.assertEqual(value, expected)

    def test_any_number_of_threads_gives_the_same_doubles(self):
        rng = numpy.random.default_rng(8)
        d = numpy.round(rng.uniform(640, 1080, 200_000), 1)
        t = numpy.round(rng.uniform(-40, 95, 200_000), 1)
        one = table54b.vcf(d, t, threads=1)
        for threads in (2, 3, 8, None):
            self.assertTrue(numpy.array_equal(table54b.vcf(d, t, threads=threads), one,
                                              equal_nan=True), threads)
        self.assertTrue(numpy.isnan(one).any())
        with self.assertRaisesRegex(ValueError, "threads"):
            table54b.vcf(d, t, threads=0)
        with self.assertRaisesRegex(TypeError, "threads"):
            table54b.vcf(d, t, threads="2")

    def test_sequences_broadcast_and_bad_decimals_are_refused(self):
        self.assertEqual(list(table54b.vcf([850, 850.0], 25)), [table54b.vcf(850, 25)] * 2)
        self.assertTrue(math.isnan(table54b.vcf([1200], [25])[0]))
        with self.assertRaises(ValueError):
            table54b.vcf([850], [25], alpha_decimals=3)
        with self.assertRaises(ValueError):
            table54b.vcf(float("nan"), 25)


class Calculation(unittest.TestCase):
    def test_the_typical_calculation(self):
        self.assertEqual(table54b.calculate("120", "25.0", "0.8500"),
                         {"vcf": "0.9917", "volume15": "119.004", "result": "101.153",
                          "density_air": "0.849"})
        self.assertEqual(table54b.__version__, "2.1.0")

    def test_modes_bases_and_locales(self):
        mass = table54b.calculate("101.153", "25.0", "0.8500", mass=True)
        self.assertEqual(mass["vcf"], "0.9917")
        comma = table54b.calculate("120", "25,0", "0,8500", locale=(",", ".", 3))
        self.assertEqual(comma["volume15"], "119,004")
        printed = table54b.calculate("100", "-38.5", "0.7100", alpha_decimals=7)
        self.assertEqual(printed["vcf"], "1.0681")

    def test_a_refused_input_raises_with_the_windows_message(self):
        with self.assertRaises(table54b.Refused) as caught:
            table54b.calculate("120", "25.0", "1.2")
        self.assertIsInstance(caught.exception, ValueError)
        self.assertEqual(caught.exception.number, 7)
        self.assertEqual(caught.exception.title, "Check inputed value")
        self.assertEqual(caught.exception.text, "Ente density from 0.650 to 1.075")
        with self.assertRaises(table54b.Refused) as cold:
            table54b.calculate("100", "-38.5", "0.7100")  # the window's range from -18
        self.assertEqual(cold.exception.number, 5)

    def test_explain_gives_the_steps(self):
        steps = table54b.explain("120", "25.0", "0.8500")
        self.assertEqual(steps["group"], "fuel oils")
        self.assertEqual(steps["vcf"], table54b.vcf(850, 25))
        self.assertEqual(steps["vcf_used"], 0.9917)
        self.assertEqual(steps["volume15"], "119.004")
        printed = table54b.explain("100", "-38.5", "0.7100", alpha_decimals=7)
        self.assertEqual(printed["alpha_rounded"], 0.0013052)
        with self.assertRaises(table54b.Refused):
            table54b.explain("", "25.0", "0.8500")


def refusal_number(work):
    try:
        work()
    except table54b.Refused as refused:
        return refused.number
    return None


def refuse_in_a_worker(quantity):
    return table54b.calculate(quantity, "25.0", "0.8500")


class Arguments(unittest.TestCase):
    def test_a_nul_in_a_text_is_refused_as_the_window_refuses_that_field(self):
        # (quantity, temperature, density, correction): the message of a field that is no
        # number, wherever the NUL stands in it
        cases = [(("120\x00garbage", "25.0", "0.8500", None), 4),
                 (("\x00120", "25.0", "0.8500", None), 4),
                 (("120", "25.0\x00", "0.8500", None), 6),
                 (("120", "25.0", "0.85\x0000", None), 7),
                 (("120", "25.0", "0.8500", "0.001\x00"), 7),
                 ((b"120\x00", "25.0", "0.8500", None), 4)]
        for (quantity, temperature, density, correction), number in cases:
            for work in (table54b.calculate, table54b.explain):
                self.assertEqual(refusal_number(lambda: work(
                    quantity, temperature, density, correction=correction, air=True)),
                    number, (work.__name__, quantity, temperature, density, correction))

    def test_numbers_are_taken_where_texts_are_as_their_shortest_text(self):
        typed = table54b.calculate("120", "25.1", "0.85", correction="0.0009", air=True)
        for numbers in [(120, 25.1, 0.85, 0.0009), (numpy.int64(120), numpy.float64(25.1),
                                                    numpy.float32(0.85), numpy.float32(0.0009)),
                        (b"120", b"25.1", b"0.85", b"0.0009")]:
            quantity, temperature, density, correction = numbers
            self.assertEqual(table54b.calculate(quantity, temperature, density,
                                                correction=correction, air=True), typed, numbers)
        comma = table54b.calculate(120, 25.1, 0.85, locale=(",", ".", 3))
        self.assertEqual(comma["volume15"], typed["volume15"].replace(".", ","))
        self.assertEqual(refusal_number(lambda: table54b.calculate(10**400, 25, 0.85)), 4)
        self.assertEqual(refusal_number(lambda: table54b.calculate(1e-7, 25, 0.85)), None)

    def test_wrong_types_and_sizes_are_named(self):
        type_errors = [
            (lambda: table54b.calculate(None, "25", "0.85"), "quantity"),
            (lambda: table54b.calculate("1", {25}, "0.85"), "temperature"),
            (lambda: table54b.calculate("1", "25", True), "density"),
            (lambda: table54b.calculate("1", "25", "0.85", correction=object()), "correction"),
            (lambda: table54b.calculate("1", "25", "0.85", locale=5), "locale"),
            (lambda: table54b.calculate("1", "25", "0.85", locale=(",", ".", "3")), "size"),
            (lambda: table54b.calculate("1", "25", "0.85", locale=(1, ".", 3)), "decimal"),
            (lambda: table54b.vcf("850", 25), "density_kg_m3"),
            (lambda: table54b.vcf(850, None), "temperature_c"),
            (lambda: table54b.vcf(["850"], 25), "density_kg_m3"),
            (lambda: table54b.vcf([850, None], 25), "density_kg_m3"),
        ]
        for work, name in type_errors:
            with self.assertRaisesRegex(TypeError, name):
                work()
        value_errors = [
            (lambda: table54b.vcf(10**400, 25), "density_kg_m3"),
            (lambda: table54b.calculate("1", "25", "0.85", locale=(",", ".", 2**40)), "size"),
            (lambda: table54b.calculate("1", "25", "0.85", locale=(",", ".", -1)), "size"),
            (lambda: table54b.calculate("1", "25", "0.85", locale=(",",)), "locale"),
            (lambda: table54b.calculate("1", "25", "0.85", locale="xx_NOWHERE"), "locale"),
            (lambda: table54b.calculate(b"\xff", "25", "0.85"), "utf-8"),
        ]
        for work, name in value_errors:
            with self.assertRaisesRegex(ValueError, name):
                work()

    def test_separators_no_number_reads_back_through_are_refused_by_their_rule(self):
        rules = [(("5", "", 0), "digit"), (("-", "", 0), "sign"), (("e", "", 0), "e or E"),
                 ((" ", "", 0), "blank"), (("", "", 0), "empty"), ((",", ",", 3), "differ"),
                 ((b"\xff", "", 0), "UTF-8"), ((".", "\t", 3), "control")]
        for locale, rule in rules:
            with self.assertRaisesRegex(ValueError, rule):
                table54b.calculate("6", "20", "0.8500", locale=locale)
            with self.assertRaisesRegex(ValueError, rule):
                table54b.explain("6", "20", "0.8500", locale=locale)
        self.assertEqual(table54b.calculate("6", "20", "0.8500", locale="C")["volume15"],
                         "5.975")

    def test_a_locale_name_gives_its_conventions(self):
        with tempfile.TemporaryDirectory() as folder:
            made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                                   os.path.join(folder, "de_DE.UTF-8")],
                                  capture_output=True)
            if not os.path.exists(os.path.join(folder, "de_DE.UTF-8", "LC_NUMERIC")):
                self.skipTest("no de_DE locale source here: " + made.stderr.decode())
            os.environ["LOCPATH"] = folder
            try:
                by_name = table54b.calculate("12345", "25,0", "0,8500", locale="de_DE")
                by_codeset = table54b.calculate("12345", "25,0", "0,8500",
                                                locale="de_DE.UTF-8")
            finally:
                del os.environ["LOCPATH"]
        by_tuple = table54b.calculate("12345", "25,0", "0,8500", locale=(",", ".", 3))
        self.assertEqual(by_name, by_tuple)
        self.assertEqual(by_codeset, by_tuple)
        self.assertEqual(by_tuple["volume15"], "12.242,537")

    def test_refused_crosses_processes_whole(self):
        with self.assertRaises(table54b.Refused) as caught:
            table54b.calculate("", "25.0", "0.8500")
        again = pickle.loads(pickle.dumps(caught.exception))
        self.assertIsInstance(again, table54b.Refused)
        self.assertEqual((again.number, again.title, again.text),
                         (1, "Enter Value", "Enter quantity of product."))
        self.assertEqual(str(again), str(caught.exception))
        with concurrent.futures.ProcessPoolExecutor(2) as pool:
            good = pool.submit(refuse_in_a_worker, "120")
            bad = pool.submit(refuse_in_a_worker, "-1")
            self.assertEqual(good.result(timeout=120)["vcf"], "0.9917")
            with self.assertRaises(table54b.Refused) as remote:
                bad.result(timeout=120)
        self.assertEqual(remote.exception.number, 4)


class ManyTickets(unittest.TestCase):
    def tickets(self, n=3000):
        import random
        rows = random.Random(32)
        quantities, temperatures, densities, masses, airs, corrections = [], [], [], [], [], []
        for i in range(n):
            quantities.append(rows.choice([round(rows.uniform(0, 1e5), 3), "120", "", "-1"]))
            temperatures.append(rows.choice([round(rows.uniform(-20, 97), 1), "25.0", "warm"]))
            densities.append(rows.choice([round(rows.uniform(0.64, 1.08), 4), "0.8500"]))
            masses.append(i % 2 == 1)
            airs.append(i % 3 == 1)
            corrections.append(rows.choice([None, "0.0009", 0.0011]))
        return quantities, temperatures, densities, masses, airs, corrections

    def test_sequences_give_what_each_ticket_gives_alone(self):
        q, t, d, mass, air, correction = self.tickets()
        many = table54b.calculate(q, t, d, mass=mass, air=air, correction=correction)
        self.assertEqual(sorted(many), ["code", "density_air", "message", "result", "vcf",
                                        "volume15"])
        refused = 0
        for i in range(len(q)):
            try:
                alone = table54b.calculate(q[i], t[i], d[i], mass=mass[i], air=air[i],
                                           correction=correction[i])
                self.assertEqual({key: many[key][i] for key in alone}, alone, i)
                self.assertEqual((many["message"][i], many["code"][i]), ("", None), i)
            except table54b.Refused as why:
                refused += 1
                self.assertEqual((many["message"][i], many["code"][i]), (why.text, why.number))
                self.assertEqual(many["vcf"][i], "")
        self.assertGreater(refused, 100)
        self.assertLess(refused, len(q) - 500)

    def test_numpy_arrays_and_one_value_for_all(self):
        d = numpy.array([0.7000, 0.7800, 0.8500, 1.2])
        many = table54b.calculate(numpy.array([120.0, 100, 80, 10]), "25,0", d, air=True,
                                  locale=(",", "", 0))
        for i in range(3):
            self.assertEqual(many["volume15"][i],
                             table54b.calculate([120.0, 100, 80][i], "25,0", float(d[i]),
                                                air=True, locale=(",", "", 0))["volume15"])
        self.assertEqual(many["code"][3], 7)
        try:
            import pandas
        except ImportError:
            return
        frame = pandas.DataFrame({"quantity": [120, 100], "temperature": [25.0, 30.5],
                                  "density": [0.85, 0.7]})
        self.assertEqual(table54b.calculate(frame["quantity"], frame["temperature"],
                                            frame["density"]),
                         table54b.calculate([120, 100], [25.0, 30.5], [0.85, 0.7]))

    def test_unequal_lengths_and_a_sequence_to_explain_are_refused(self):
        with self.assertRaisesRegex(ValueError, "temperature has 3 values"):
            table54b.calculate([1, 2], [1, 2, 3], 0.85)
        with self.assertRaisesRegex(TypeError, "quantity"):
            table54b.explain([1, 2], 25, 0.85)
        with self.assertRaisesRegex(TypeError, "mass"):
            table54b.explain(1, 25, 0.85, mass=[True])
        self.assertEqual(table54b.calculate([], [], [])["vcf"], [])



class Edition2004(unittest.TestCase):
    def library_factor(self, commodity, base, density, temperature, pressure=0.0):
        out = ctypes.c_double()
        status = LIBRARY.t54b_2004_factor(commodity.encode(), base, density, temperature,
                                          pressure, 0.0, ctypes.byref(out))
        return out.value if status == 0 else None

    def test_scalars_and_arrays_are_the_librarys_doubles(self):
        densities = numpy.array([650.0, 770.352, 850.0, 925.6, 1163.5, 2000.0])
        for base, temperature in ((60, 80.3), (15, 40.0), (20, -10.0)):
            got = table54b.factor_2004("B", densities, temperature, base=base, pressure=250.0)
            for d, g in zip(densities, got):
                want = self.library_factor("B", base, d, temperature, 250.0)
                if want is None:
                    self.assertTrue(math.isnan(g))
                else:
                    self.assertEqual(g, want)
                    self.assertEqual(table54b.factor_2004("B", float(d), temperature, base=base,
                                                          pressure=250.0), want)

    def test_the_density_at_the_base_undoes_the_factor(self):
        observed = [800.0, 850.0, 900.0]
        at15 = table54b.density_at_base_2004("A", observed, 40.0, base=15)
        factor = table54b.factor_2004("A", at15, 40.0, base=15)
        for o, d, f in zip(observed, at15, factor):
            self.assertAlmostEqual(o / f, d, delta=2e-6)  # each to the standard's stop

    def test_a_table_cell_and_the_refusals(self):
        self.assertEqual(table54b.table_2004("54B", 925.3, 41.25), 0.98036)
        self.assertEqual(table54b.table_2004("5D", 0.6, 140.0), -2.8)
        with self.assertRaisesRegex(ValueError, "-58 to 302 F"):
            table54b.factor_2004("A", 850.0, 400.0)
        with self.assertRaisesRegex(ValueError, "commodity's range"):
            table54b.factor_2004("D", 700.0, 60.0)
        with self.assertRaisesRegex(ValueError, "commodity"):
            table54b.factor_2004("E", 850.0, 60.0)
        with self.assertRaises(TypeError):
            table54b.factor_2004(1, 850.0, 60.0)
        with self.assertRaisesRegex(ValueError, "no such"):
            table54b.table_2004("7A", 1.0, 60.0)


class Flags(unittest.TestCase):
    def test_mass_and_air_take_booleans_and_the_batchs_words_only(self):
        volume = table54b.calculate("100", "25", "0.85")["result"]
        mass = table54b.calculate("100", "25", "0.85", mass=True)["result"]
        vacuum_air = (table54b.calculate("100", "25", "0.85")["density_air"],
                      table54b.calculate("100", "25", "0.85", air=True)["result"])
        for given, want in ((False, volume), (True, mass), (numpy.bool_(True), mass), (1, mass),
                            (0, volume), ("volume", volume), (" MASS ", mass), ("", volume),
                            (None, volume), (math.nan, volume)):
            with self.subTest(mass=given):
                self.assertEqual(table54b.calculate("100", "25", "0.85", mass=given)["result"], want)
        self.assertEqual(table54b.calculate("100", "25", "0.85", air="vacuum")["result"], volume)
        self.assertEqual(table54b.calculate("100", "25", "0.85", air=" Air")["result"],
                         vacuum_air[1])
        for bad in ("no", "False", "tonnes", 2, 0.5):
            with self.subTest(mass=bad), self.assertRaisesRegex(ValueError, "^mass must be"):
                table54b.calculate("100", "25", "0.85", mass=bad)
        with self.assertRaisesRegex(ValueError, "^air must be"):
            table54b.calculate("100", "25", "0.85", air="yes")
        rows = table54b.calculate(["100", "100"], "25", "0.85", mass=["volume", "mass"])
        self.assertEqual(rows["result"], [volume, mass])

    def test_an_empty_correction_is_the_windows_as_in_the_batch(self):
        given = table54b.calculate("100", "25", "0.85", air=True)["result"]
        self.assertEqual(table54b.calculate("100", "25", "0.85", air=True,
                                            correction=math.nan)["result"], given)
        rows = table54b.calculate(["100", "100"], "25", "0.85", air=True,
                                  correction=[math.nan, None])
        self.assertEqual(rows["result"], [given, given])

    def test_bytes_that_are_not_utf8_name_their_argument(self):
        with self.assertRaisesRegex(ValueError, "^density is not UTF-8"):
            table54b.calculate("100", "25", b"\xff0.85")


class Arrays2004(unittest.TestCase):
    def test_a_masked_array_comes_back_masked_where_it_was(self):
        density = numpy.ma.masked_array([850.0, 900.0, 950.0], mask=[False, True, False])
        got = table54b.factor_2004("B", density, 80.0)
        self.assertIsInstance(got, numpy.ma.MaskedArray)
        self.assertEqual(list(numpy.ma.getmaskarray(got)), [False, True, False])
        self.assertEqual(got[0], table54b.factor_2004("B", 850.0, 80.0))

    def test_an_empty_input_still_has_its_choices_checked(self):
        with self.assertRaises(ValueError):
            table54b.factor_2004("Z", [], [], base=99)
        self.assertEqual(len(table54b.factor_2004("B", [], [], base=15)), 0)

    def test_a_misaligned_array_gives_the_aligned_ones_doubles(self):
        raw = numpy.zeros(8 * 100 + 1, dtype=numpy.uint8)[1:].view(numpy.float64)
        raw[:] = numpy.linspace(700, 1100, 100)
        self.assertFalse(raw.flags.aligned)
        numpy.testing.assert_array_equal(table54b.factor_2004("B", raw, 80.0),
                                         table54b.factor_2004("B", raw.copy(), 80.0))

    def test_threads_give_the_same_doubles(self):
        density = numpy.random.default_rng(7).uniform(600, 1200, 50000)
        for f in (table54b.factor_2004, table54b.density_at_base_2004):
            numpy.testing.assert_array_equal(f("B", density, 80.0, threads=1),
                                             f("B", density, 80.0, threads=5))

    def test_a_nul_in_a_table_or_a_locale_is_refused(self):
        with self.assertRaisesRegex(ValueError, "NUL"):
            table54b.table_2004("54B\x00junk", 850, 30)
        with self.assertRaisesRegex(ValueError, "NUL"):
            table54b.calculate("120", "25", "0.85", locale=(".\x00junk", "", 0))
        with self.assertRaisesRegex(ValueError, "x00junk"):
            table54b.calculate("120", "25", "0.85", locale="de_DE\x00junk")


class Ticket2004(unittest.TestCase):
    FORMS = {"rho60": "--rho60", "api60": "--api60", "rd60": "--rd60",
             "rho_observed": "--rho-observed", "rho15": "--rho15", "rho20": "--rho20"}

    def test_the_operators_ticket_from_an_observed_density(self):
        got = table54b.calculate_2004("B", 827.3, 20, form="rho_observed",
                                      observed_temperature=35, volume=1000)
        self.assertEqual(got["ctpl_rounded"], 0.99579)
        self.assertEqual(got["volume_base"], 995.79)
        with self.assertRaisesRegex(ValueError, "610.6 to 1163.5 kg/m3"):
            table54b.calculate_2004("B", 1300, 20)

    def test_arrays_give_each_ticket_what_it_gives_alone_on_any_threads(self):
        rng = numpy.random.default_rng(20270104)
        density = rng.uniform(600, 1200, 20000)
        temperature = rng.uniform(-20, 100, 20000)
        one = table54b.calculate_2004("B", density, temperature, volume=100.0, threads=1)
        many = table54b.calculate_2004("B", density, temperature, volume=100.0, threads=7)
        for key in ("rho60", "ctpl", "ctpl_rounded", "volume_base"):
            numpy.testing.assert_array_equal(one[key], many[key])
        self.assertEqual(one["message"], many["message"])
        for i in range(0, 20000, 997):
            if one["message"][i] is None:
                alone = table54b.calculate_2004("B", float(density[i]), float(temperature[i]),
                                                volume=100.0)
                self.assertEqual(alone["ctpl"], one["ctpl"][i])
            else:
                self.assertTrue(math.isnan(one["ctpl"][i]))
                with self.assertRaises(ValueError):
                    table54b.calculate_2004("B", float(density[i]), float(temperature[i]))

    @unittest.skipIf(CLI is None, "no command line given")
    def test_explain_and_python_give_the_same_figures(self):
        import json
        import random
        rng = random.Random(4004)
        for _ in range(120):
            commodity = rng.choice("ABCD")
            form = rng.choice(list(self.FORMS))
            base = rng.choice([60, 15, 20])
            unit = "C" if base != 60 else "F"
            t = rng.uniform(-20, 90) if unit == "C" else rng.uniform(0, 200)
            density = {"api60": rng.uniform(10, 60), "rd60": rng.uniform(0.8, 1.0)}.get(
                form, rng.uniform(820, 1000))
            args = ["explain", "--edition", "2004", "--json", "--commodity", commodity,
                    self.FORMS[form], repr(density), "--base", str(base), "--unit", unit,
                    "--temperature", repr(t), "--volume", "1000"]
            kwargs = {"form": form, "base": base, "unit": unit, "volume": 1000.0}
            if commodity == "C":
                args += ["--alpha60", "0.0005"]
                kwargs["alpha60"] = 0.0005
            cli = json.loads(subprocess.run([CLI, *args], capture_output=True, text=True).stdout)
            with self.subTest(args=args):
                try:
                    py = table54b.calculate_2004(commodity, density, t, **kwargs)
                except ValueError as e:
                    self.assertEqual(cli.get("message"), str(e))
                    continue
                self.assertEqual(cli["ctpl_rounded"], py["ctpl_rounded"])
                self.assertEqual(cli["ctpl"], py["ctpl"])
                self.assertEqual(cli["rho_60"], py["rho60"])
                self.assertEqual(cli["volume_base_rounded"], py["volume_base"])


if __name__ == "__main__":
    unittest.main()
