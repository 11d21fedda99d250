#include "platform/desktop/outside_bounds.h"

#include <vector>

namespace talvs::outside {

std::string megabytes(std::int64_t bytes)
{
    return std::to_string(bytes >> 20) + " MB";
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

/// Reads an XML text's markup as the parser will, up to the first excess. Only what a well-formed text can hold needs
/// reading alike, for the parser stops at the first fault; past a fault the reading goes on, and counts what might
/// still be an attribute.
class MarkupReader {
public:
    explicit MarkupReader(QStringView text) : text_(text) {}

    std::optional<std::string> excess()
    {
        while ((at_ = text_.indexOf(u'<', at_)) >= 0) {
            if (ahead(u"<!--"))
                skipPast(u"-->", 4);
            else if (ahead(u"<![CDATA["))
                skipPast(u"]]>", 9);
            else if (ahead(u"<?"))
                skipPast(u"?>", 2);
            else if (ahead(u"<!DOCTYPE")) {
                if (!skipDocumentType())
                    return "holds a definition of its own document type";
            } else if (ahead(u"</")) {
                if (!declaredWithin_.empty()) {
                    declared_ -= declaredWithin_.back();
                    declaredWithin_.pop_back();
                }
                skipPast(u">", 2);
            } else if (ahead(u"<!"))
                at_ += 2;
            else if (const auto excess = startTag())
                return excess;
        }
        at_ = text_.size();
        return std::nullopt;
    }

    /// How far it has read.
    qsizetype read() const { return at_; }

private:
    bool ahead(QStringView markup) const { return text_.sliced(at_).startsWith(markup); }

    bool atEnd() const { return at_ >= text_.size(); }

    void skipPast(QStringView close, qsizetype from)
    {
        const qsizetype found = text_.indexOf(close, at_ + from);
        at_ = found < 0 ? text_.size() : found + close.size();
    }

    /// Past a quoted value, at its opening quote.
    void skipQuoted() { skipPast(text_.sliced(at_, 1), 1); }

    /// Past the name of a document type and the address of a definition elsewhere, which the parser does not fetch;
    /// false at a bracket, which opens declarations of its own.
    bool skipDocumentType()
    {
        at_ += 9;
        while (!atEnd() && text_[at_] != u'>') {
            if (text_[at_] == u'[')
                return false;
            if (isQuote(text_[at_]))
                skipQuoted();
            else
                ++at_;
        }
        if (!atEnd())
            ++at_;
        return true;
    }

    /// Reads a start tag, at its "<": the element's name, then attributes and their quoted values up to its end.
    std::optional<std::string> startTag()
    {
        if (std::ssize(declaredWithin_) >= xmlDepth)
            return "nests elements more than " + std::to_string(xmlDepth) + " deep";
        ++at_;
        readName();
        int attributes = 0;
        int namespaces = 0;
        for (;;) {
            while (!atEnd() && isBlank(text_[at_]))
                ++at_;
            if (atEnd() || text_[at_] == u'<') // it has no end; the parser refuses it
                return std::nullopt;
            const QChar c = text_[at_];
            if (c == u'>') {
                ++at_;
                declaredWithin_.push_back(namespaces);
                declared_ += namespaces;
                return std::nullopt;
            }
            if (c == u'/' && ahead(u"/>")) {
                at_ += 2;
                return std::nullopt;
            }
            if (isQuote(c)) {
                skipQuoted();
                continue;
            }
            if (c == u'=' || c == u'/') {
                ++at_;
                continue;
            }
            const QStringView name = readName();
            if (++attributes > xmlAttributes)
                return "has an element with more than " + std::to_string(xmlAttributes) + " attributes";
            if ((name == u"xmlns" || name.startsWith(u"xmlns:")) && declared_ + ++namespaces > xmlNamespaces)
                return "declares more than " + std::to_string(xmlNamespaces) + " namespaces around one element";
        }
    }

    QStringView readName()
    {
        const qsizetype from = at_;
        while (!atEnd()) {
            const QChar c = text_[at_];
            if (isBlank(c) || isQuote(c) || c == u'=' || c == u'>' || c == u'/' || c == u'<')
                break;
            ++at_;
        }
        return text_.sliced(from, at_ - from);
    }

    QStringView text_;
    qsizetype at_ = 0;
    std::vector<int> declaredWithin_; // the namespaces declared on each element that is open
    int declared_ = 0;                // on all of them together
};

} // namespace

std::optional<std::string> xmlExcess(std::int64_t bytes, QStringView text)
{
    if (bytes > xmlBytes)
        return "is larger than " + megabytes(xmlBytes);
    MarkupReader reader(text);
    std::optional<std::string> excess = reader.excess();
    intake.xmlCharacters += reader.read();
    return excess;
}

} // namespace talvs::outside
