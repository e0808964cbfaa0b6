#!/usr/bin/env python3
"""sarif_validate.py: checks SARIF logs against the SARIF 2.1.0 JSON schema.

    sarif_validate.py SCHEMA LOG...

Prints each way a log breaks the schema and exits 1 if any does; exits 77 (a skipped test) when the
jsonschema module is not installed.
"""
import json
import sys

try:
    import jsonschema
except ImportError:
    print("SKIP: python3-jsonschema is not installed")
    sys.exit(77)


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft7Validator.check_schema(schema)
    validator = jsonschema.Draft7Validator(schema, format_checker=jsonschema.FormatChecker())
    broken = 0
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8") as f:
            log = json.load(f)
        for error in sorted(validator.iter_errors(log), key=lambda e: list(e.path)):
            broken += 1
            print("%s: %s: %s" % (path, "/".join(str(p) for p in error.path), error.message))
    sys.exit(1 if broken else 0)


if __name__ == "__main__":
    main()
