"""Builds the Python module table54b for pip: the module and the C library's sources (the
core and the form) compiled into one extension, as the CMake build compiles them (C++20,
every floating-point operation as written). The version is the CMake project's."""
import os
import pathlib
import re

from pybind11.setup_helpers import ParallelCompile, Pybind11Extension
from setuptools import setup

ROOT = pathlib.Path(__file__).parent
BUILD = pathlib.Path("build", "python-package")  # setuptools' own files, not the tree's

cmake = (ROOT / "CMakeLists.txt").read_text()
version = re.search(r"project\(table54b VERSION ([0-9.]+)", cmake).group(1)
major, minor, patch = version.split(".")

# table54b/version.h, as CMake writes it from cmake/version.h.in.
generated = BUILD / "include"
(generated / "table54b").mkdir(parents=True, exist_ok=True)
header = (ROOT / "cmake" / "version.h.in").read_text()
for name, value in (("PROJECT_VERSION_MAJOR", major), ("PROJECT_VERSION_MINOR", minor),
                    ("PROJECT_VERSION_PATCH", patch), ("PROJECT_VERSION", version)):
    header = header.replace(f"@{name}@", value)
(generated / "table54b" / "version.h").write_text(header)

sources = sorted(str(p.relative_to(ROOT)) for folder in ("calc", "form")
                 for p in (ROOT / folder).glob("*.cpp"))
sources += ["lib/table54b.cpp", "lib/python/table54b_module.cpp"]

ParallelCompile("TABLE54B_BUILD_JOBS", default=os.cpu_count() or 1).install()
setup(
    version=version,
    packages=[],
    py_modules=[],
    ext_modules=[Pybind11Extension(
        "table54b", sources, cxx_std=20,
        include_dirs=[".", "lib", str(generated)],
        extra_compile_args=["-ffp-contract=off", "-O2"])],
    options={"build": {"build_base": str(BUILD)}, "egg_info": {"egg_base": str(BUILD)}},
)
