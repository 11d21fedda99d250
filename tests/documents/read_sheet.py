"""Prints what an .xlsx worksheet holds, read with nothing but zipfile and an XML reader: each cell with its kind,
and the chart with its type, title, series and place."""

import datetime
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

NS = {
    "m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "c": "http://schemas.openxmlformats.org/drawingml/2006/chart",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "x": "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
}
EMU_PER_POINT = 12700


def cells(book):
    strings = []
    if "xl/sharedStrings.xml" in book.namelist():
        for item in ElementTree.fromstring(book.read("xl/sharedStrings.xml")).findall("m:si", NS):
            strings.append("".join(text.text or "" for text in item.iter(f"{{{NS['m']}}}t")))
    styles = ElementTree.fromstring(book.read("xl/styles.xml"))
    formats = {int(f.get("numFmtId")): f.get("formatCode") for f in styles.iter(f"{{{NS['m']}}}numFmt")}
    dated = [
        "yy" in formats.get(int(xf.get("numFmtId", "0")), "")
        for xf in styles.find("m:cellXfs", NS).findall("m:xf", NS)
    ]
    sheet = ElementTree.fromstring(book.read("xl/worksheets/sheet1.xml"))
    for cell in sheet.iter(f"{{{NS['m']}}}c"):
        assert cell.find("m:f", NS) is None, "a formula"
        value = cell.findtext("m:v", "", NS)
        kind = cell.get("t", "n")
        if kind == "s":
            yield f"{cell.get('r')} text {strings[int(value)]}"
        elif kind == "b":
            yield f"{cell.get('r')} flag {value}"
        elif dated[int(cell.get("s", "0"))]:
            day = datetime.date(1899, 12, 30) + datetime.timedelta(days=float(value))
            yield f"{cell.get('r')} date {day.isoformat()}"
        else:
            yield f"{cell.get('r')} number {value}"


def chart(book):
    names = [name for name in book.namelist() if name.startswith("xl/charts/chart")]
    if not names:
        return
    root = ElementTree.fromstring(book.read(names[0]))
    plot = root.find("c:chart/c:plotArea", NS)
    for kind in plot:
        tag = kind.tag.split("}")[1]
        if not tag.endswith("Chart"):
            continue
        details = [element.get("val") for name in ("c:barDir", "c:grouping", "c:scatterStyle", "c:radarStyle")
                   if (element := kind.find(name, NS)) is not None]
        yield " ".join(["chart", tag, *details])
        for series in kind.findall("c:ser", NS):
            refs = [series.findtext(f"{part}//c:f", "", NS) for part in ("c:cat", "c:val", "c:xVal", "c:yVal")]
            yield "series " + " ".join(ref for ref in refs if ref)
    yield "title " + "".join(text.text or "" for text in root.iterfind("c:chart/c:title//a:t", NS))
    drawing = ElementTree.fromstring(book.read("xl/drawings/drawing1.xml"))
    anchor = drawing.find("x:twoCellAnchor", NS)

    def corner(name):
        # Columns of 48 points and rows of 15, as a new sheet has them.
        point = anchor.find(name, NS)
        x = int(point.findtext("x:col", "", NS)) * 48 + int(point.findtext("x:colOff", "", NS)) / EMU_PER_POINT
        y = int(point.findtext("x:row", "", NS)) * 15 + int(point.findtext("x:rowOff", "", NS)) / EMU_PER_POINT
        return x, y

    (left, top), (right, bottom) = corner("x:from"), corner("x:to")
    yield f"place {round(left)} {round(top)} {round(right - left)} {round(bottom - top)}"


with zipfile.ZipFile(sys.argv[1]) as workbook:
    sys.stdout.buffer.write("\n".join([*cells(workbook), *chart(workbook)]).encode())
