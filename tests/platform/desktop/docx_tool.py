"""Makes and reads word-processor documents for the tests, with nothing but the standard library.

    docx_tool.py template FILE TEXT...   a document of one paragraph per TEXT, where [name:words] is a bookmark
                                         named name around the words
    docx_tool.py read FILE               each paragraph's text, a bookmark's start shown as [name]
    docx_tool.py merge FILE              the mail-merge settings, one "name=value" a line
"""
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"


def q(name):
    return "{%s}%s" % (W, name)


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def template(path, texts):
    body = []
    mark = 0
    for text in texts:
        runs = []
        for piece in re.split(r"(\[[^\]]*\])", text):
            found = re.fullmatch(r"\[([^:\]]+):?([^\]]*)\]", piece)
            if found:
                name, words = found.groups()
                runs.append('<w:bookmarkStart w:id="%d" w:name="%s"/>' % (mark, name))
                if words:
                    runs.append('<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">%s</w:t></w:r>' % escape(words))
                runs.append('<w:bookmarkEnd w:id="%d"/>' % mark)
                mark += 1
            elif piece:
                runs.append('<w:r><w:t xml:space="preserve">%s</w:t></w:r>' % escape(piece))
        body.append("<w:p>%s</w:p>" % "".join(runs))
    document = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                '<w:document xmlns:w="%s"><w:body>%s<w:sectPr/></w:body></w:document>' % (W, "".join(body)))
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        package.writestr("[Content_Types].xml",
                         '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                         '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                         '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                         '<Default Extension="xml" ContentType="application/xml"/>'
                         '<Override PartName="/word/document.xml" ContentType="application/'
                         'vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>')
        package.writestr("_rels/.rels",
                         '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                         '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                         '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                         'relationships/officeDocument" Target="word/document.xml"/></Relationships>')
        package.writestr("word/document.xml", document)


def read(path):
    with zipfile.ZipFile(path) as package:
        root = ET.fromstring(package.read("word/document.xml"))
    for paragraph in root.iter(q("p")):
        line = []
        for element in paragraph.iter():
            if element.tag == q("bookmarkStart"):
                line.append("[%s]" % element.get(q("name")))
            elif element.tag == q("t"):
                line.append(element.text or "")
            elif element.tag == q("tab"):
                line.append("\\t")
            elif element.tag == q("br"):
                line.append("\\n")
        print("".join(line))


def merge(path):
    with zipfile.ZipFile(path) as package:
        names = package.namelist()
        root = ET.fromstring(package.read("word/settings.xml"))
        types = package.read("[Content_Types].xml").decode()
    if "/word/settings.xml" not in types:
        print("settings part has no content type")
    for setting in root.find(q("mailMerge")):
        value = setting.get(q("val"))
        print(setting.tag.split("}")[1] + ("" if value is None else "=" + value))


if __name__ == "__main__":
    {"template": lambda: template(sys.argv[2], sys.argv[3:]),
     "read": lambda: read(sys.argv[2]),
     "merge": lambda: merge(sys.argv[2])}[sys.argv[1]]()
