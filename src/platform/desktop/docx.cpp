#include "platform/desktop/docx.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/desktop/outside_bounds.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QString>

#include <zip.h>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace talvs::docx {
namespace {

constexpr auto mainPart = "word/document.xml";
constexpr auto settingsPart = "word/settings.xml";
constexpr auto mainRelations = "word/_rels/document.xml.rels";
constexpr auto contentTypes = "[Content_Types].xml";
constexpr auto wordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr auto settingsRelation = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
constexpr auto settingsType = "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";

/// Marks a text that is only blanks, which the XML reader would otherwise drop.
const QChar keepBlanks(0xE000);

struct Part {
    std::string name;
    std::string bytes;
};
using Parts = std::vector<Part>;

Refusal notDocument(const std::filesystem::path& file)
{
    return Refusal(file.string() + " is not a Word document (.docx). Save it as a .docx document in the word processor "
                                   "and choose that file.",
                   "Error");
}

std::error_code zipFailure()
{
    return std::make_error_code(std::errc::io_error);
}

/// Refuses a document that goes beyond the bounds on what is read from outside; `excess` says how.
Refusal beyondBounds(const std::filesystem::path& file, const std::string& excess)
{
    return Refusal("The document " + file.string() + " cannot be read: " + excess + ".", "Error");
}

struct ZipClose {
    void operator()(zip_t* zip) const { zip_discard(zip); }
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

Parts readParts(const std::filesystem::path& file)
{
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing))
        throw Refusal("The document " + file.string() + " is not found.", "Error");
    if (const std::uintmax_t size = std::filesystem::file_size(file, missing);
        !missing && size > static_cast<std::uintmax_t>(outside::zipPackageBytes))
        throw beyondBounds(file, "it is larger than " + outside::megabytes(outside::zipPackageBytes));
    const std::string bytes = readFile(file);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    const std::unique_ptr<zip_t, ZipClose> zip(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
    zip_error_fini(&error);
    if (!zip) {
        if (source)
            zip_source_free(source);
        throw notDocument(file);
    }
    Parts parts;
    bool hasMain = false;
    // The size that a part's header gives is only a claim: each part grows as it is inflated, and the reading stops
    // as soon as it, or all the parts together, pass their bound.
    std::string chunk(64 * 1024, '\0');
    std::int64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            throw notDocument(file);
        const std::unique_ptr<zip_file_t, ZipClose> entry(
            zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(index), 0));
        if (!entry)
            throw notDocument(file);
        const bool sized = stat.valid & ZIP_STAT_SIZE;
        if (sized && stat.size > static_cast<zip_uint64_t>(outside::zipPartBytes))
            throw beyondBounds(file,
                               "a part of it is said to be larger than " + outside::megabytes(outside::zipPartBytes));
        Part part{stat.name, {}};
        for (;;) {
            const zip_int64_t read = zip_fread(entry.get(), chunk.data(), chunk.size());
            if (read < 0)
                throw notDocument(file);
            if (read == 0)
                break;
            outside::intake.inflatedBytes += read;
            if (static_cast<std::int64_t>(part.bytes.size()) + read > outside::zipPartBytes)
                throw beyondBounds(file, "a part of it is larger than " + outside::megabytes(outside::zipPartBytes));
            if ((total += read) > outside::zipPackageBytes)
                throw beyondBounds(file, "its parts together are larger than " +
                                             outside::megabytes(outside::zipPackageBytes));
            part.bytes.append(chunk.data(), static_cast<std::size_t>(read));
        }
        if (sized && part.bytes.size() != stat.size)
            throw notDocument(file); // its headers do not tell the truth
        hasMain = hasMain || part.name == mainPart;
        parts.push_back(std::move(part));
    }
    if (!hasMain)
        throw notDocument(file);
    return parts;
}

void writeParts(const std::filesystem::path& file, const Parts& parts)
{
    std::filesystem::path aside = file;
    aside += ".new";
    int code = 0;
    zip_t* zip = zip_open(aside.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        throw FileError("write", aside, zipFailure());
    for (const Part& part : parts) {
        zip_source_t* source = zip_source_buffer(zip, part.bytes.data(), part.bytes.size(), 0);
        if (!source || zip_file_add(zip, part.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (source)
                zip_source_free(source);
            zip_discard(zip);
            std::error_code ignored;
            std::filesystem::remove(aside, ignored);
            throw FileError("write", aside, zipFailure());
        }
    }
    if (FileStepHook::failure("write", file) || zip_close(zip) != 0) {
        zip_discard(zip);
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        throw FileError("write", aside, zipFailure());
    }
    std::error_code renamed = FileStepHook::failure("rename", file);
    if (!renamed)
        std::filesystem::rename(aside, file, renamed);
    if (renamed) {
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        throw FileError("write", file, renamed);
    }
}

Part* findPart(Parts& parts, std::string_view name)
{
    for (Part& part : parts)
        if (part.name == name)
            return &part;
    return nullptr;
}

QDomDocument parseXml(const std::filesystem::path& file, const std::string& bytes)
{
    QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (const auto excess = outside::xmlExcess(std::ssize(bytes), text))
        throw beyondBounds(file, "a part of it " + *excess);
    // A start tag holds no "<", so the search for its end never runs past the next tag: linear however many texts.
    static const QRegularExpression blankText(QStringLiteral("(<w:t(?:\\s[^<>]*)?>)(\\s+</w:t>)"));
    text.replace(blankText, QStringLiteral("\\1") + keepBlanks + QStringLiteral("\\2"));
    QDomDocument xml;
    if (!xml.setContent(text))
        throw notDocument(file);
    const QDomNodeList texts = xml.elementsByTagName(QStringLiteral("w:t"));
    for (int k = 0; k < texts.size(); ++k) {
        QDomNode child = texts.at(k).firstChild();
        if (child.isText() && child.nodeValue().startsWith(keepBlanks))
            child.setNodeValue(child.nodeValue().mid(1));
    }
    return xml;
}

std::string xmlBytes(const QDomDocument& xml)
{
    const QByteArray bytes = xml.toByteArray(-1);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

/// The first of the elements whose attribute has that value, or none.
QDomElement findAmong(const QDomNodeList& elements, const QString& attribute, const QString& value)
{
    for (int k = 0; k < elements.size(); ++k) {
        const QDomElement element = elements.at(k).toElement();
        if (element.attribute(attribute) == value)
            return element;
    }
    return {};
}

/// Removes the runs between the start of a bookmark and its end, and gives the looks of the first one.
QDomElement clearBookmark(const QDomElement& start, const QDomElement& end)
{
    QDomElement looks;
    const auto take = [&](QDomNode node) {
        if (node.isElement() && node.toElement().tagName() == QStringLiteral("w:r")) {
            if (looks.isNull())
                looks = node.firstChildElement(QStringLiteral("w:rPr"));
            node.parentNode().removeChild(node);
        }
    };
    const bool siblings = !end.isNull() && start.parentNode() == end.parentNode();
    for (QDomNode node = start.nextSibling(); !node.isNull() && !(siblings && node == end);) {
        const QDomNode next = node.nextSibling();
        take(node);
        node = next;
    }
    if (!end.isNull() && !siblings)
        for (QDomNode node = end.previousSibling(); !node.isNull();) {
            const QDomNode previous = node.previousSibling();
            take(node);
            node = previous;
        }
    if (looks.isNull())
        for (QDomNode node = start.previousSibling(); !node.isNull(); node = node.previousSibling())
            if (node.isElement() && node.toElement().tagName() == QStringLiteral("w:r")) {
                looks = node.firstChildElement(QStringLiteral("w:rPr"));
                break;
            }
    return looks.isNull() ? looks : looks.cloneNode(true).toElement();
}

QDomElement runOf(QDomDocument& xml, const std::string& value, const QDomElement& looks)
{
    QDomElement run = xml.createElement(QStringLiteral("w:r"));
    if (!looks.isNull())
        run.appendChild(looks.cloneNode(true));
    QString pending;
    const auto flush = [&] {
        if (pending.isEmpty())
            return;
        QDomElement text = xml.createElement(QStringLiteral("w:t"));
        text.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        text.appendChild(xml.createTextNode(pending));
        run.appendChild(text);
        pending.clear();
    };
    const QString text = QString::fromStdString(value);
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar letter = text[k];
        if (letter == QLatin1Char('\r') || letter == QLatin1Char('\n')) {
            if (letter == QLatin1Char('\r') && k + 1 < text.size() && text[k + 1] == QLatin1Char('\n'))
                ++k;
            flush();
            run.appendChild(xml.createElement(QStringLiteral("w:br")));
        } else if (letter == QLatin1Char('\t')) {
            flush();
            run.appendChild(xml.createElement(QStringLiteral("w:tab")));
        } else if (letter.unicode() >= 0x20) {
            pending += letter;
        }
    }
    flush();
    return run;
}

constexpr auto blankContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" )"
    R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/settings.xml" )"
    R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>)"
    R"(</Types>)";
constexpr auto blankPackageRelations =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" )"
    R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
    R"(Target="word/document.xml"/>)"
    R"(</Relationships>)";
constexpr auto blankMainRelations =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" )"
    R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>)"
    R"(</Relationships>)";
constexpr auto blankMain =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<w:body><w:p/><w:sectPr><w:pgSz w:w="12240" w:h="15840"/>)"
    R"(<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/>)"
    R"(</w:sectPr></w:body></w:document>)";
constexpr auto blankSettings = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                               R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
                               R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                               R"(<w:defaultTabStop w:val="720"/><w:compat/></w:settings>)";

/// The settings that come before the mail merge's, in the order that the format fixes.
const std::set<QString>& beforeMailMerge()
{
    static const std::set<QString> names = [] {
        std::set<QString> set;
        for (const char* name : {"writeProtection",
                                 "view",
                                 "zoom",
                                 "removePersonalInformation",
                                 "removeDateAndTime",
                                 "doNotDisplayPageBoundaries",
                                 "displayBackgroundShape",
                                 "printPostScriptOverText",
                                 "printFractionalCharacterWidth",
                                 "printFormsData",
                                 "embedTrueTypeFonts",
                                 "embedSystemFonts",
                                 "saveSubsetFonts",
                                 "saveFormsData",
                                 "mirrorMargins",
                                 "alignBordersAndEdges",
                                 "bordersDoNotSurroundHeader",
                                 "bordersDoNotSurroundFooter",
                                 "gutterAtTop",
                                 "hideSpellingErrors",
                                 "hideGrammaticalErrors",
                                 "activeWritingStyle",
                                 "proofState",
                                 "formsDesign",
                                 "attachedTemplate",
                                 "linkStyles",
                                 "stylePaneFormatFilter",
                                 "stylePaneSortMethod",
                                 "documentType"})
            set.insert(QStringLiteral("w:") + QString::fromLatin1(name));
        return set;
    }();
    return names;
}

/// Gives the main document a settings part when it has none.
Part& settingsOf(const std::filesystem::path& file, Parts& parts)
{
    if (Part* settings = findPart(parts, settingsPart))
        return *settings;
    Part* types = findPart(parts, contentTypes);
    if (!types)
        throw notDocument(file);
    QDomDocument typesXml = parseXml(file, types->bytes);
    QDomElement override = typesXml.createElement(QStringLiteral("Override"));
    override.setAttribute(QStringLiteral("PartName"), QStringLiteral("/word/settings.xml"));
    override.setAttribute(QStringLiteral("ContentType"), QString::fromLatin1(settingsType));
    typesXml.documentElement().appendChild(override);
    types->bytes = xmlBytes(typesXml);

    if (!findPart(parts, mainRelations))
        parts.push_back({mainRelations, std::string(blankMainRelations)});
    else {
        Part* relations = findPart(parts, mainRelations);
        QDomDocument relationsXml = parseXml(file, relations->bytes);
        QDomElement relation = relationsXml.createElement(QStringLiteral("Relationship"));
        relation.setAttribute(QStringLiteral("Id"), QStringLiteral("rIdTalvsSettings"));
        relation.setAttribute(QStringLiteral("Type"), QString::fromLatin1(settingsRelation));
        relation.setAttribute(QStringLiteral("Target"), QStringLiteral("settings.xml"));
        relationsXml.documentElement().appendChild(relation);
        relations->bytes = xmlBytes(relationsXml);
    }
    parts.push_back({settingsPart, std::string(blankSettings)});
    return parts.back();
}

} // namespace

bool isWordDocument(const std::filesystem::path& file)
{
    try {
        readParts(file);
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

void fillBookmarks(const std::filesystem::path& document, const std::filesystem::path& copy,
                   const std::vector<BookmarkValue>& values)
{
    Parts parts = readParts(document);
    Part& main = *findPart(parts, mainPart);
    QDomDocument xml = parseXml(document, main.bytes);
    const QDomNodeList starts = xml.elementsByTagName(QStringLiteral("w:bookmarkStart"));
    const QDomNodeList ends = xml.elementsByTagName(QStringLiteral("w:bookmarkEnd"));
    struct Place {
        QDomNode last;
        QDomElement looks;
    };
    std::map<std::string, Place> filled;
    for (const BookmarkValue& value : values) {
        auto place = filled.find(value.bookmark);
        if (place == filled.end()) {
            const QDomElement start =
                findAmong(starts, QStringLiteral("w:name"), QString::fromStdString(value.bookmark));
            if (start.isNull())
                throw Refusal("The document " + document.string() + " has no bookmark " + value.bookmark + ".",
                              "Error");
            const QDomElement end = findAmong(ends, QStringLiteral("w:id"), start.attribute(QStringLiteral("w:id")));
            place = filled.emplace(value.bookmark, Place{start, clearBookmark(start, end)}).first;
        }
        QDomElement run = runOf(xml, value.value, place->second.looks);
        place->second.last = place->second.last.parentNode().insertAfter(run, place->second.last);
    }
    main.bytes = xmlBytes(xml);
    writeParts(copy, parts);
}

void writeBlankDocument(const std::filesystem::path& file)
{
    writeParts(file, {{contentTypes, blankContentTypes},
                      {"_rels/.rels", blankPackageRelations},
                      {mainPart, blankMain},
                      {mainRelations, blankMainRelations},
                      {settingsPart, blankSettings}});
}

void linkMailMerge(const std::filesystem::path& document, const OdbcMailMerge& merge)
{
    std::error_code missing;
    if (!std::filesystem::exists(document, missing))
        writeBlankDocument(document);
    Parts parts = readParts(document);
    Part& settings = settingsOf(document, parts);
    QDomDocument xml = parseXml(document, settings.bytes);
    QDomElement root = xml.documentElement();
    for (QDomElement old = root.firstChildElement(QStringLiteral("w:mailMerge")); !old.isNull();
         old = root.firstChildElement(QStringLiteral("w:mailMerge")))
        root.removeChild(old);
    const auto setting = [&](QDomElement& parent, const char* name, const std::optional<std::string>& value) {
        QDomElement element = xml.createElement(QStringLiteral("w:") + QString::fromLatin1(name));
        if (value)
            element.setAttribute(QStringLiteral("w:val"), QString::fromStdString(*value));
        parent.appendChild(element);
    };
    QDomElement mailMerge = xml.createElement(QStringLiteral("w:mailMerge"));
    setting(mailMerge, "mainDocumentType", "formLetters");
    setting(mailMerge, "linkToQuery", std::nullopt);
    setting(mailMerge, "dataType", "odbc");
    setting(mailMerge, "connectString", merge.connection);
    setting(mailMerge, "query", merge.statement);
    QDomNode before = root.firstChild();
    while (!before.isNull() && before.isElement() && beforeMailMerge().contains(before.toElement().tagName()))
        before = before.nextSibling();
    if (before.isNull())
        root.appendChild(mailMerge);
    else
        root.insertBefore(mailMerge, before);
    if (root.attribute(QStringLiteral("xmlns:w")).isEmpty())
        root.setAttribute(QStringLiteral("xmlns:w"), QString::fromLatin1(wordNamespace));
    settings.bytes = xmlBytes(xml);
    writeParts(document, parts);
}

} // namespace talvs::docx
