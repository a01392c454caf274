// Prints every user table of a Jet file as read by mdb-reader, as one JSON object:
// { "table": [ { "column": value, ... }, ... ], ... }. Moments become "YYYY-MM-DD HH:MM:SS",
// booleans 1 or 0, long binary values their length, so that the output compares directly
// with the program's reader.
import MDBReader from "mdb-reader";
import { readFileSync } from "node:fs";

const pad = (n) => String(n).padStart(2, "0");
const moment = (d) =>
    `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())} ` +
    `${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())}`;

function plain(value) {
    if (value instanceof Date) return moment(value);
    if (typeof value === "boolean") return value ? 1 : 0;
    if (value instanceof Uint8Array) return { bytes: value.length };
    return value;
}

const reader = new MDBReader(readFileSync(process.argv[2]));
const out = {};
for (const name of reader.getTableNames()) {
    out[name] = reader.getTable(name).getData().map((row) =>
        Object.fromEntries(Object.entries(row).map(([k, v]) => [k, plain(v)])));
}
process.stdout.write(JSON.stringify(out));
