# SPDX-License-Identifier: GPL-3.0-or-later
# SciPy's Nelder-Mead with its defaults on the problems read from stdin, one
# a line: "expression in x[0], x[1], ...;start, comma-separated;adaptive
# (0/1);initial step (empty: SciPy's own simplex)". Prints, a line each:
# evaluations, iterations, status, then the final point, exactly (repr).
import sys

import numpy as np
from scipy.optimize import minimize

for linia in sys.stdin:
    linia = linia.strip()
    if not linia:
        continue
    wyrazenie, start, adaptacyjne, krok = linia.split(";")
    f = eval("lambda x: " + wyrazenie)
    x0 = np.array([float(v) for v in start.split(",")])
    opcje = {"adaptive": adaptacyjne == "1"}
    if krok:
        h = float(krok)
        sim = [x0.copy()]
        for k in range(len(x0)):
            y = x0.copy()
            y[k] = y[k] + h
            sim.append(y)
        opcje["initial_simplex"] = np.array(sim)
    r = minimize(f, x0, method="Nelder-Mead", options=opcje)
    print(r.nfev, r.nit, r.status, " ".join(repr(float(v)) for v in r.x), repr(float(r.fun)))
sys.stdout.flush()
