#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The XML of a part of a workbook: elements with their attributes, children
// and character data, entities, character references and CDATA sections
// resolved, comments and processing instructions left out. Names keep their
// namespace prefix; lookups go by the local name ("c:ser" is found as "ser"),
// as the parts of different writers use different prefixes.
struct TXmlElement {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<TXmlElement> Children;
    // The character data directly inside the element.
    std::string Text;

    std::string_view LocalName() const;
    // The attribute of that local name; nullptr when missing.
    const std::string* Attribute(std::string_view localName) const;
    const TXmlElement* Child(std::string_view localName) const;
    std::vector<const TXmlElement*> ChildrenNamed(std::string_view localName) const;
    // The element reached by a path of child local names; nullptr when missing.
    const TXmlElement* Path(std::initializer_list<std::string_view> names) const;
    // Every element of that local name inside this one, in document order.
    void ForEach(std::string_view localName, const std::function<void(const TXmlElement&)>& f) const;
    // The character data of the element and every element inside it.
    std::string AllText() const;
};

// The document's root element; raises EFileError naming `what` when the text
// is no well-formed XML. The text may be UTF-8 or UTF-16, with or without a
// byte-order mark; the element's texts are UTF-8.
TXmlElement ParseXml(std::string_view text, const std::string& what);
