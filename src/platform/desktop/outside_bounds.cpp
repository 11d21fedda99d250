#include "platform/desktop/outside_bounds.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace talvs::outside {

std::string megabytes(std::int64_t bytes)
{
    return std::to_string(bytes >> 20) + " MB";
}

std::optional<std::string> xmlExcess(std::string_view xml)
{
    if (static_cast<std::int64_t>(xml.size()) > xmlBytes)
        return "is larger than " + megabytes(xmlBytes);
    QXmlStreamReader reader(QByteArray::fromRawData(xml.data(), static_cast<qsizetype>(xml.size())));
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > xmlDepth)
            return "nests elements more than " + std::to_string(xmlDepth) + " deep";
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return std::nullopt;
}

} // namespace talvs::outside
