#!/usr/bin/env node
// Writes the star map's constellation segments (bound.dat) and the equatorial chart's
// constellation names (constellations.txt) from d3-celestial's data (BSD-3-Clause, J2000).
//
// bound.dat: one segment per line, four numbers in fixed columns 1-7, 9-15, 17-23, 25-31
// ("%7.3f" with a blank between): right ascension and declination of the first end, then of
// the second, in degrees, right ascensions in 0..360. The boundary edges (each shared edge
// once) are cut into pieces of at most 2 degrees of arc so that they curve in the projection;
// a piece that crosses right ascension 0 goes the short way round.
// constellations.txt: one constellation per line, "right ascension TAB declination TAB name"
// (degrees, right ascension in 0..360; the label place d3-celestial gives), the Latin name.
// Both files: UTF-8 (names such as "Boötes"), CR LF.
//
// Usage: node tools/make_bound.mjs NODE_MODULES_DIR DATA_DIR
//   NODE_MODULES_DIR holds d3-celestial (npm install d3-celestial).
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [modules, dataDir] = process.argv.slice(2);
if (!modules || !dataDir) {
    console.error('usage: make_bound.mjs NODE_MODULES_DIR DATA_DIR');
    process.exit(2);
}
const celestial = join(modules, 'd3-celestial', 'data');
const borders = JSON.parse(readFileSync(join(celestial, 'constellations.borders.json'), 'utf8'));
const names = JSON.parse(readFileSync(join(celestial, 'constellations.json'), 'utf8'));

const MAX_PIECE = 2;  // degrees of arc
const ra360 = (lon) => ((lon % 360) + 360) % 360;
const fixed = (x) => x.toFixed(3).padStart(7);

const segments = [];
for (const feature of borders.features) {
    const geometry = feature.geometry;
    const lines = geometry.type === 'MultiLineString' ? geometry.coordinates : [geometry.coordinates];
    for (const line of lines) {
        for (let i = 1; i < line.length; ++i) {
            let [ra1, dec1] = line[i - 1];
            let [ra2, dec2] = line[i];
            ra1 = ra360(ra1);
            ra2 = ra360(ra2);
            if (ra2 - ra1 > 180) ra2 -= 360;
            else if (ra1 - ra2 > 180) ra2 += 360;
            const cosDec = Math.cos(((dec1 + dec2) / 2) * Math.PI / 180);
            const arc = Math.hypot((ra2 - ra1) * cosDec, dec2 - dec1);
            const pieces = Math.max(1, Math.ceil(arc / MAX_PIECE));
            for (let k = 0; k < pieces; ++k) {
                const a = k / pieces, b = (k + 1) / pieces;
                segments.push([ra360(ra1 + (ra2 - ra1) * a), dec1 + (dec2 - dec1) * a,
                               ra360(ra1 + (ra2 - ra1) * b), dec1 + (dec2 - dec1) * b]);
            }
        }
    }
}
if (segments.length >= 6000) {
    console.error(`${segments.length} segments: the star map keeps 6000`);
    process.exit(1);
}
writeFileSync(join(dataDir, 'bound.dat'), segments.map((s) => s.map(fixed).join(' ')).join('\r\n') + '\r\n');

// Names that d3-celestial writes otherwise than the IAU's list.
const IAU_NAMES = { 'Corona Austrina': 'Corona Australis' };
const labels = names.features.map((f) => {
    const [lon, lat] = f.geometry.coordinates;
    const name = IAU_NAMES[f.properties.name] ?? f.properties.name;
    return `${ra360(lon).toFixed(3)}\t${lat.toFixed(3)}\t${name}`;
});
writeFileSync(join(dataDir, 'constellations.txt'), labels.join('\r\n') + '\r\n');
console.log(`bound.dat: ${segments.length} segments; constellations.txt: ${labels.length} names`);
