"""The Python module against the C library it wraps (through ctypes), on the same grid:
scalars equal to the library's doubles, arrays equal to scalars, NaN where the library
refuses; the window's calculation, its refusals and its steps.

usage: python_test.py MODULE_DIR LIBRARY
"""
import ctypes
import math
import sys
import unittest

sys.path.insert(0, sys.argv.pop(1))
LIBRARY = ctypes.CDLL(sys.argv.pop(1))
LIBRARY.t54b_vcf.argtypes = [ctypes.c_double, ctypes.c_double, ctypes.c_int,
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


if __name__ == "__main__":
    unittest.main()
