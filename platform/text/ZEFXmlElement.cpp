#include <platform/text/ZEFXmlElement.h>

namespace {

std::string Escaped(char character) {
    switch (character) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\t':  // A reader would turn these three into blanks.
        case '\n':
        case '\r':
            return "&#" + std::to_string(character) + ';';
        default:  // XML has no way to write the other control characters.
            return static_cast<unsigned char>(character) < ' ' ? "&#xFFFD;"
                                                               : std::string{character};
    }
}

}  // namespace

void ZEFXmlElement::AddAttribute(std::string_view name, std::string_view value) {
    _attributes.append(" ").append(name).append("=\"");
    for (const char character : value) _attributes += Escaped(character);
    _attributes += '"';
}

std::string ZEFXmlElement::WriteDocument() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + _name + _attributes + "/>";
}
