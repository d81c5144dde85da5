#!/usr/bin/python3
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a /metrics page on standard input with the Prometheus client's own
# parser and prints one sample a line: NAME{label=value,...} VALUE, labels
# sorted. A page the parser refuses ends this with an error.
import sys

from prometheus_client.parser import text_string_to_metric_families

for family in text_string_to_metric_families(sys.stdin.read()):
    for sample in family.samples:
        labels = ",".join(f"{k}={v}" for k, v in sorted(sample.labels.items()))
        print(f"{sample.name}{{{labels}}} {sample.value:g}")
