// Writes an XML document that consists of one element and its attributes.
#pragma once

#include <platform/Export.h>

#include <string>
#include <string_view>

class PLATFORM_EXPORT ZEFXmlElement {
public:
    // Names are the caller's own and are written as they are.
    explicit ZEFXmlElement(std::string_view name) : _name(name) {}

    // Attributes are written in the order of the calls, with their values escaped.
    void AddAttribute(std::string_view name, std::string_view value);

    // The XML declaration, a line feed and the element, in UTF-8.
    std::string WriteDocument() const;

private:
    std::string _name;
    std::string _attributes;
};
