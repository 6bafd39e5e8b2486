#!/usr/bin/python3
"""Writes the 247 flag pictures that the program writes into its "flags" folder at start-up:
src/geography/pictures/flags/<name>.gif.

Every picture is a GIF89a stream with one interlaced image, a global colour table and a graphic
control extension that sets nothing, 100 pixels wide and as high as the flag's proportions ask,
at most 5,280 bytes. "etats_unis_p.gif" is a GIF87a of 20 x 14 pixels; "guadeloupe.gif" and
"guyane.gif" are the same bytes.

Sources: Debian's iso-flags-svg (public domain), npm flag-icons (MIT) and the SVGs of our own in
tools/flags/ for the flags neither has; a territory without a flag of its own takes its
country's. The sources are 4:3 or square drawings: each is rendered with rsvg-convert
(librsvg2-bin) and stretched to the flag's proportions, then ImageMagick reduces its colours.

Usage: tools/make_flags.py FLAG_ICONS_DIR [OUTPUT_DIR]
  FLAG_ICONS_DIR is the folder "flags" of the npm package flag-icons.
"""
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import re

ISO = pathlib.Path("/usr/share/iso-flags-svg")
OWN = pathlib.Path(__file__).resolve().parent / "flags"
MAX_BYTES = 5280
WIDTH = 100

# File name, source, height for a width of 100 (the flag's proportions).
# Sources: "iso:xx" iso-flags-svg 4:3, "sq:xx" iso-flags-svg square, "fi:xx" flag-icons 4:3,
# "own" tools/flags/<name>.svg, "=name" the bytes of another picture.
FLAGS = [
    ("acores", "own", 67), ("afghanistan", "iso:af", 67), ("afrique_du_sud", "iso:za", 67),
    ("albanie", "iso:al", 71), ("algerie", "iso:dz", 67), ("allemagne", "iso:de", 60),
    ("andorre", "iso:ad", 70), ("angola", "iso:ao", 67), ("anguille", "iso:ai", 50),
    ("antigua_barbuda", "iso:ag", 67), ("antilles_neerlandaises", "own", 67),
    ("arabie_saoudite", "iso:sa", 67), ("argentine", "iso:ar", 62), ("armenie", "iso:am", 50),
    ("aruba", "iso:aw", 67), ("ascension", "fi:sh-ac", 50), ("australie", "iso:au", 50),
    ("autriche", "iso:at", 67), ("azerbaijan", "iso:az", 50), ("bahamas", "iso:bs", 50),
    ("bahrein", "iso:bh", 60), ("bangladesh", "iso:bd", 60), ("belau", "iso:pw", 62),
    ("belgique", "iso:be", 87), ("belize", "iso:bz", 60), ("benin", "iso:bj", 67),
    ("bermudes", "iso:bm", 50), ("bhoutan", "iso:bt", 67), ("bielorussie", "iso:by", 50),
    ("birmanie_myanmar", "iso:mm", 67), ("bolivie", "iso:bo", 68), ("bosnie_herzegovine", "iso:ba", 50),
    ("botswana", "iso:bw", 67), ("bresil", "iso:br", 70), ("brunei", "iso:bn", 50),
    ("bulgarie", "iso:bg", 60), ("bulrkina_faso", "iso:bf", 67), ("burundi", "iso:bi", 60),
    ("cambodge", "iso:kh", 64), ("cameroun", "iso:cm", 67), ("canada", "iso:ca", 50),
    ("canaries", "fi:ic", 67), ("cap_vert", "iso:cv", 59), ("cei_-_cis", "own", 50),
    ("centrafrique", "iso:cf", 67), ("chili", "iso:cl", 67), ("chine", "iso:cn", 67),
    ("chypre", "iso:cy", 67), ("colombie", "iso:co", 67), ("comores", "iso:km", 60),
    ("congo", "iso:cg", 67), ("coree_du_nord", "iso:kp", 50), ("coree_du_sud", "iso:kr", 67),
    ("costa_rica", "iso:cr", 60), ("cote_ivoire", "iso:ci", 67), ("croatie", "iso:hr", 50),
    ("cuba", "iso:cu", 50), ("danemark", "iso:dk", 76), ("djibouti", "iso:dj", 67),
    ("dominique", "iso:dm", 50), ("dubai", "own", 50), ("egypte", "iso:eg", 67),
    ("emirats_arabes_unis", "iso:ae", 50), ("equateur", "iso:ec", 67), ("erithree", "iso:er", 50),
    ("espagne", "iso:es", 67), ("estonie", "iso:ee", 64), ("etats_fed_micronesie", "iso:fm", 53),
    ("etats_unis", "iso:us", 53), ("etats_unis_p", "iso:us", 14), ("ethiopie", "iso:et", 50),
    ("fidji", "iso:fj", 50), ("finlande", "iso:fi", 61), ("france", "iso:fr", 67),
    ("gabon", "iso:ga", 75), ("gambie", "iso:gm", 67), ("georgie", "iso:ge", 67),
    ("ghana", "iso:gh", 67), ("gibraltar", "iso:gi", 50), ("grece", "iso:gr", 67),
    ("grenade", "iso:gd", 60), ("groenland", "iso:gl", 67), ("guadeloupe", "iso:fr", 67),
    ("guam", "iso:gu", 54), ("guatemala", "iso:gt", 62), ("guernesey", "iso:gg", 67),
    ("guinee", "iso:gn", 67), ("guinee_bissau", "iso:gw", 50), ("guinee_equatoriale", "iso:gq", 67),
    ("guyana", "iso:gy", 60), ("guyane", "=guadeloupe", 67), ("haiti", "iso:ht", 60),
    ("hawai", "own", 50), ("honduras", "iso:hn", 50), ("hong_kong", "iso:hk", 67),
    ("hongrie", "iso:hu", 50), ("ile_christmas", "iso:cx", 50), ("ile_cocos", "iso:cc", 50),
    ("ile_de_man", "iso:im", 50), ("ile_maurice", "iso:mu", 67), ("ile_midway", "iso:us", 53),
    ("iles_cayman", "iso:ky", 50), ("iles_cook", "iso:ck", 50), ("iles_falkland", "iso:fk", 50),
    ("iles_feroe", "iso:fo", 73), ("iles_johnston", "iso:us", 53), ("iles_kermadec", "iso:nz", 50),
    ("iles_mariannes", "iso:mp", 50), ("iles_marquises", "own", 67), ("iles_marshall", "iso:mh", 53),
    ("iles_norfolk", "iso:nf", 50), ("iles_pitcairn", "iso:pn", 50), ("iles_salomon", "iso:sb", 50),
    ("iles_tokelau", "iso:tk", 50), ("iles_turks_et_caiques", "iso:tc", 50),
    ("iles_vierges_gb", "iso:vg", 50), ("iles_vierges_us", "iso:vi", 67), ("inde", "iso:in", 67),
    ("indonesie", "iso:id", 67), ("irak", "iso:iq", 67), ("iran", "iso:ir", 57),
    ("irlande", "iso:ie", 50), ("islande", "iso:is", 72), ("israel", "iso:il", 73),
    ("italie", "iso:it", 67), ("jamaique", "iso:jm", 50), ("japon", "iso:jp", 67),
    ("jersey", "iso:je", 60), ("jordanie", "iso:jo", 50), ("kasakhstan", "iso:kz", 50),
    ("kenya", "iso:ke", 67), ("kiribati", "iso:ki", 50), ("koweit", "iso:kw", 50),
    ("kyrghizistan", "iso:kg", 60), ("la_barbade", "iso:bb", 67), ("laos", "iso:la", 67),
    ("lesotho", "iso:ls", 67), ("lettonie_-_latvia", "iso:lv", 50), ("liban", "iso:lb", 67),
    ("liberia", "iso:lr", 53), ("libye", "iso:ly", 50), ("liechtenstein", "iso:li", 60),
    ("lituanie", "iso:lt", 60), ("luxembourg", "iso:lu", 60), ("macao", "iso:mo", 67),
    ("madagascar", "iso:mg", 67), ("madeira", "own", 67), ("malaisie", "iso:my", 50),
    ("malawi", "iso:mw", 67), ("maldives", "iso:mv", 67), ("mali", "iso:ml", 67),
    ("malte", "iso:mt", 67), ("maroc", "iso:ma", 67), ("martinique", "fi:mq", 67),
    ("mauritanie", "iso:mr", 67), ("mayotte", "iso:yt", 67), ("mexique", "iso:mx", 57),
    ("moldavie", "iso:md", 50), ("monaco", "iso:mc", 80), ("mongolie", "iso:mn", 50),
    ("montserrat", "iso:ms", 50), ("mozambique", "iso:mz", 67), ("namibie", "iso:na", 67),
    ("nauru", "iso:nr", 50), ("nepal", "sq:np", 122), ("ngwane", "iso:sz", 67),
    ("nicaragua", "iso:ni", 60), ("niger", "iso:ne", 86), ("nigeria", "iso:ng", 50),
    ("niue", "iso:nu", 50), ("norvege", "iso:no", 73), ("nouvelle_caledonie", "fi:nc", 50),
    ("nouvelle_zelande", "iso:nz", 50), ("oman", "iso:om", 50), ("ouganda", "iso:ug", 67),
    ("ouzbekistan", "iso:uz", 50), ("pakistan", "iso:pk", 67), ("palestine", "iso:ps", 50),
    ("panama", "iso:pa", 67), ("papouasie_nouvelle_guinee", "iso:pg", 75), ("paraguay", "iso:py", 55),
    ("pays_bas", "iso:nl", 67), ("perou", "iso:pe", 67), ("philippines", "iso:ph", 50),
    ("pologne", "iso:pl", 62), ("polynesie_francaise", "iso:pf", 67), ("porto_rico", "iso:pr", 67),
    ("portugal", "iso:pt", 67), ("qatar", "iso:qa", 39), ("rep_dominicaine", "iso:do", 67),
    ("republique_tcheque", "iso:cz", 67), ("reunion", "iso:re", 67), ("roumanie", "iso:ro", 67),
    ("royaume_uni", "iso:gb", 50), ("russian_federation", "iso:ru", 67), ("rwanda", "iso:rw", 67),
    ("sahara_occidental", "iso:eh", 50), ("salvador", "iso:sv", 56), ("samoa_americaine", "iso:as", 50),
    ("samoa_occidentales", "iso:ws", 50), ("sao_tome_principe", "iso:st", 50), ("senegal", "iso:sn", 67),
    ("serbie", "iso:rs", 67), ("seychelles", "iso:sc", 50), ("sierra_leone", "iso:sl", 67),
    ("singapour", "iso:sg", 67), ("slovaquie", "iso:sk", 67), ("slovenie", "iso:si", 50),
    ("somalie", "iso:so", 67), ("soudan", "iso:sd", 50), ("sri_lanka", "iso:lk", 50),
    ("st_kitts_&_nevis", "iso:kn", 67), ("st_marin", "iso:sm", 75), ("st_martin", "iso:sx", 67),
    ("st_pierre_et_miquelon", "iso:pm", 67), ("st_vincent", "iso:vc", 67), ("ste_helene", "iso:sh", 50),
    ("ste_lucie", "iso:lc", 50), ("suede", "iso:se", 62), ("suisse", "sq:ch", 100),
    ("surinam", "iso:sr", 67), ("syrie", "iso:sy", 67), ("taiwan", "iso:tw", 67),
    ("tajikistan", "iso:tj", 50), ("tanzanie", "iso:tz", 67), ("tasmanie", "own", 50),
    ("tchad", "iso:td", 67), ("thailande", "iso:th", 67), ("tibet", "own", 67),
    ("togo", "iso:tg", 62), ("tonga", "iso:to", 50), ("trinite_tobago", "iso:tt", 60),
    ("tunisie", "iso:tn", 67), ("turkmenistan", "iso:tm", 67), ("turquie", "iso:tr", 67),
    ("tuvalu", "iso:tv", 50), ("ukraine", "iso:ua", 67), ("uruguay", "iso:uy", 67),
    ("vanuatu", "iso:vu", 60), ("vatican", "sq:va", 100), ("venezuela", "iso:ve", 67),
    ("viet_nam", "iso:vn", 67), ("wallis_et_futuna", "iso:wf", 67), ("yemen", "iso:ye", 67),
    ("zaire", "iso:cd", 75), ("zambie", "iso:zm", 67), ("zimbabwe", "iso:zw", 50),
]


def convert_tool():
    for name in ("/usr/bin/convert", "convert"):
        if shutil.which(name):
            return name
    sys.exit("ImageMagick's convert is missing (apt-get install imagemagick)")


def source_svg(source, name, flag_icons):
    kind, _, code = source.partition(":")
    if kind == "iso":
        return ISO / "country-4x3" / f"{code}.svg"
    if kind == "sq":
        return ISO / "country-squared" / f"{code}.svg"
    if kind == "fi":
        return flag_icons / "4x3" / f"{code}.svg"
    return OWN / f"{name}.svg"


def stretched(svg_text, width, height):
    """The SVG drawn at width x height whatever its own proportions."""
    root = re.search(r"<svg\b[^>]*>", svg_text, re.S)
    tag = root.group(0)
    if "viewBox" not in tag:
        w = float(re.search(r'\swidth="([\d.]+)', tag).group(1))
        h = float(re.search(r'\sheight="([\d.]+)', tag).group(1))
        tag = tag.replace("<svg", f'<svg viewBox="0 0 {w:g} {h:g}"', 1)
    tag = re.sub(r'\s(width|height|preserveAspectRatio)="[^"]*"', "", tag)
    tag = tag.replace("<svg", f'<svg width="{width}" height="{height}" preserveAspectRatio="none"', 1)
    return svg_text[: root.start()] + tag + svg_text[root.end():]


def gif_blocks(data):
    """Logical screen descriptor, global colour table and the one image (descriptor, code
    size and data sub-blocks) of a GIF stream; the extensions are dropped."""
    lsd = bytearray(data[6:13])
    pos = 13
    table = b""
    if lsd[4] & 0x80:
        size = 3 << ((lsd[4] & 7) + 1)
        table = data[pos:pos + size]
        pos += size
    image = None
    while pos < len(data):
        tag = data[pos]
        if tag == 0x21:
            pos += 2
            while data[pos]:
                pos += data[pos] + 1
            pos += 1
        elif tag == 0x2C:
            start = pos
            if data[pos + 9] & 0x80:
                sys.exit("local colour table found")
            pos += 11
            while data[pos]:
                pos += data[pos] + 1
            pos += 1
            if image is not None:
                sys.exit("more than one image")
            image = data[start:pos]
        elif tag == 0x3B:
            break
        else:
            sys.exit(f"unexpected block {tag:#x}")
    return lsd, table, image


def normalised(data, signature):
    lsd, table, image = gif_blocks(data)
    if not table or image is None:
        sys.exit("no global colour table or no image")
    lsd[5] = 0  # background colour index
    lsd[6] = 0  # pixel aspect
    image = bytearray(image)
    image[9] |= 0x40  # interlaced
    gce = b"\x21\xF9\x04\x00\x00\x00\x00\x00" if signature == b"GIF89a" else b""
    return signature + bytes(lsd) + table + gce + bytes(image) + b"\x3B"


def render(svg_path, name, height, convert, tmp):
    width = 20 if name == "etats_unis_p" else WIDTH
    big = tmp / f"{name}.png"
    scale = 8
    if svg_path.parent.name == "country-squared" and name == "nepal":
        # The square drawing has white around the pennants: render it whole and crop.
        subprocess.run(["rsvg-convert", "-w", "800", "-o", str(big), str(svg_path)], check=True)
        subprocess.run([convert, str(big), "-trim", "+repage", str(big)], check=True)
    else:
        svg = tmp / f"{name}.svg"
        svg.write_text(stretched(svg_path.read_text(encoding="utf-8"), width * scale, height * scale),
                       encoding="utf-8")
        subprocess.run(["rsvg-convert", "-o", str(big), str(svg)], check=True)
    signature = b"GIF87a" if name == "etats_unis_p" else b"GIF89a"
    for colours in (256, 128, 64, 32, 16):
        gif = subprocess.run(
            [convert, str(big), "-background", "white", "-alpha", "remove", "-alpha", "off",
             "-filter", "Lanczos", "-resize", f"{width}x{height}!", "+dither", "-colors", str(colours),
             "-interlace", "GIF", "gif:-"], check=True, capture_output=True).stdout
        data = normalised(gif, signature)
        if len(data) <= MAX_BYTES:
            return data
    sys.exit(f"{name}: no colour count fits in {MAX_BYTES} bytes")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    flag_icons = pathlib.Path(sys.argv[1])
    out = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else \
        pathlib.Path(__file__).resolve().parent.parent / "src" / "geography" / "pictures" / "flags"
    out.mkdir(parents=True, exist_ok=True)
    convert = convert_tool()
    made = {}
    with tempfile.TemporaryDirectory() as t:
        tmp = pathlib.Path(t)
        for name, source, height in FLAGS:
            if source.startswith("="):
                made[name] = made[source[1:]]
            else:
                made[name] = render(source_svg(source, name, flag_icons), name, height, convert, tmp)
    for name, data in made.items():
        (out / f"{name}.gif").write_bytes(data)
    total = sum(len(d) for d in made.values())
    print(f"{len(made)} pictures, {total} bytes, largest {max(len(d) for d in made.values())}")


if __name__ == "__main__":
    main()
