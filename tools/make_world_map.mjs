#!/usr/bin/env node
// Writes the flags window's world map: 750 x 375 pixels, equirectangular, left edge at 180° W,
// top edge at the North Pole; land and country borders from world-atlas (Natural Earth, public
// domain), rendered with rsvg-convert.
//
// Usage: node tools/make_world_map.mjs NODE_MODULES_DIR OUTPUT.png
//   NODE_MODULES_DIR holds world-atlas and topojson-client (npm install world-atlas topojson-client);
//   rsvg-convert comes with Debian's librsvg2-bin.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync, mkdtempSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [modules, output] = process.argv.slice(2);
if (!modules || !output) {
    console.error('usage: make_world_map.mjs NODE_MODULES_DIR OUTPUT.png');
    process.exit(2);
}
const require = createRequire(join(modules, 'x.js'));
const topojson = require('topojson-client');
const world = JSON.parse(readFileSync(join(modules, 'world-atlas', 'countries-50m.json'), 'utf8'));

const W = 750, H = 375;
const px = (lon) => ((lon + 180) * W / 360).toFixed(2);
const py = (lat) => ((90 - lat) * H / 180).toFixed(2);

// Rings that cross the 180° meridian are made continuous in longitude and drawn again one
// turn east or west; a ring around a pole is closed along the pole's edge of the map.
function ringPath(ring) {
    const pts = [];
    let shift = 0;
    for (let i = 0; i < ring.length; ++i) {
        let [lon, lat] = ring[i];
        if (i > 0) {
            const prev = ring[i - 1][0];
            if (lon - prev > 180) shift -= 360;
            else if (prev - lon > 180) shift += 360;
        }
        pts.push([lon + shift, lat]);
    }
    const turn = pts[pts.length - 1][0] - pts[0][0];
    if (Math.abs(turn) > 180) {
        const pole = pts.reduce((s, p) => s + p[1], 0) < 0 ? -90 : 90;
        pts.push([pts[pts.length - 1][0], pole], [pts[0][0], pole]);
    }
    const lons = pts.map((p) => p[0]);
    const lo = Math.min(...lons), hi = Math.max(...lons);
    let d = '';
    for (const k of [-360, 0, 360]) {
        if (hi + k < -180 || lo + k > 180) continue;
        d += 'M' + pts.map(([lon, lat]) => `${px(lon + k)},${py(lat)}`).join('L') + 'Z';
    }
    return d;
}
function linePath(line) {
    return 'M' + line.map(([lon, lat]) => `${px(lon)},${py(lat)}`).join('L');
}
function geometryPath(g) {
    if (g.type === 'Polygon') return g.coordinates.map(ringPath).join('');
    if (g.type === 'MultiPolygon') return g.coordinates.flatMap((p) => p.map(ringPath)).join('');
    if (g.type === 'LineString') return linePath(g.coordinates);
    if (g.type === 'MultiLineString') return g.coordinates.map(linePath).join('');
    return '';
}

const land = topojson.feature(world, world.objects.land);
const borders = topojson.mesh(world, world.objects.countries, (a, b) => a !== b);
const landPaths = (land.type === 'FeatureCollection' ? land.features : [land])
    .map((f) => geometryPath(f.geometry)).join('');

// Parallels and meridians every 30°, faint.
let grid = '';
for (let lat = -60; lat <= 60; lat += 30) grid += `M0,${py(lat)}H${W}`;
for (let lon = -150; lon <= 150; lon += 30) grid += `M${px(lon)},0V${H}`;

const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">
<rect width="${W}" height="${H}" fill="#b9d9f0"/>
<path d="${grid}" fill="none" stroke="#9cc4e2" stroke-width="0.6"/>
<path d="${landPaths}" fill="#f3ecd2" fill-rule="evenodd" stroke="#7d8f6a" stroke-width="0.5"/>
<path d="${geometryPath(borders)}" fill="none" stroke="#b29b7a" stroke-width="0.4"/>
</svg>`;
const dir = mkdtempSync(join(tmpdir(), 'world-map-'));
const svgFile = join(dir, 'world_map.svg');
writeFileSync(svgFile, svg);
execFileSync('rsvg-convert', ['-w', String(W), '-h', String(H), '-o', output, svgFile]);
console.log(`wrote ${output}`);
