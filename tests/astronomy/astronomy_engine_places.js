// Apparent places from the npm package astronomy-engine, for the comparison tests.
// Usage: node astronomy_engine_places.js MODULE_DIR JD...
// For each JD (read as Terrestrial Time) prints one line per body:
//   body JD ra_deg dec_deg distance [illuminated_fraction]
// The planets and the Sun: geocentric vectors with light time and aberration, rotated to the
// true equator and equinox of the date, distance in AU. The Moon: its geocentric vector on the
// same equator, distance in km, and the illuminated fraction of its disk.
'use strict';
const path = require('path');
const A = require(path.join(process.argv[2], 'astronomy-engine'));

function place(vec, time) {
    const eqd = A.RotateVector(A.Rotation_EQJ_EQD(time), vec);
    const r = Math.hypot(eqd.x, eqd.y, eqd.z);
    let ra = Math.atan2(eqd.y, eqd.x) * 180 / Math.PI;
    if (ra < 0) ra += 360;
    return [ra, Math.asin(eqd.z / r) * 180 / Math.PI, r];
}

for (const arg of process.argv.slice(3)) {
    const jd = Number(arg);
    const time = A.AstroTime.FromTerrestrialTime(jd - 2451545.0);
    for (const body of ['Sun', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune']) {
        const [ra, dec, r] = place(A.GeoVector(body, time, true), time);
        console.log(`${body} ${arg} ${ra.toFixed(9)} ${dec.toFixed(9)} ${r.toFixed(9)}`);
    }
    const [ra, dec, r] = place(A.GeoMoon(time), time);
    const k = A.Illumination('Moon', time).phase_fraction;
    console.log(`Moon ${arg} ${ra.toFixed(9)} ${dec.toFixed(9)} ${(r * A.KM_PER_AU).toFixed(3)} ${k.toFixed(6)}`);
}
