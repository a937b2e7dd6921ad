#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The XML of a part of a workbook, parsed by pugixml, which knows the forms
// other producers write: entities, character references and CDATA sections
// resolved, comments and processing instructions left out, UTF-8 or UTF-16
// with or without a byte-order mark. Names keep their namespace prefix;
// lookups go by the local name ("c:ser" is found as "ser"), as the parts of
// different writers use different prefixes.

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
}

// An attribute of an element; an attribute past the last is empty.
class TXmlAttribute {
public:
    explicit operator bool() const { return fAttribute != nullptr; }
    std::string_view LocalName() const;
    std::string_view Value() const;
    // The element's next attribute.
    TXmlAttribute Next() const;

private:
    friend class TXmlElement;
    explicit TXmlAttribute(pugi::xml_attribute_struct* a) : fAttribute(a) {}

    pugi::xml_attribute_struct* fAttribute = nullptr;
};

// An element of a parsed part, valid while its document lives. An element
// that was not found is empty (false as a condition).
class TXmlElement {
public:
    TXmlElement() = default;
    explicit operator bool() const { return fNode != nullptr; }

    std::string_view Name() const;
    std::string_view LocalName() const;
    // The attribute of that local name; nothing when it is missing.
    std::optional<std::string_view> Attribute(std::string_view localName) const;
    // The character data directly inside the element (UTF-8).
    std::string Text() const;
    // The character data of the element and every element inside it. This
    // and ForEach raise EFileError for elements nested deeper than any
    // workbook part nests them.
    std::string AllText() const;

    TXmlAttribute FirstAttribute() const;

    // The first child element, and the element after this one among its
    // parent's children; empty when there is none.
    TXmlElement FirstChild() const;
    TXmlElement NextSibling() const;
    // The first child element of that local name.
    TXmlElement Child(std::string_view localName) const;
    std::vector<TXmlElement> ChildrenNamed(std::string_view localName) const;
    // Every child element, in document order.
    void ForEachChild(const std::function<void(const TXmlElement&)>& f) const;
    // The element reached by a path of child local names.
    TXmlElement Path(std::initializer_list<std::string_view> names) const;
    // Every element of that local name inside this one, in document order.
    void ForEach(std::string_view localName, const std::function<void(const TXmlElement&)>& f) const;

private:
    friend class TXmlDocument;
    explicit TXmlElement(pugi::xml_node_struct* node) : fNode(node) {}
    void AppendAllText(std::string& text, int depth) const;
    void ForEachInside(std::string_view localName, const std::function<void(const TXmlElement&)>& f,
                       int depth) const;

    pugi::xml_node_struct* fNode = nullptr;
};

class TXmlDocument {
public:
    ~TXmlDocument();
    TXmlDocument(TXmlDocument&&) noexcept;
    TXmlDocument& operator=(TXmlDocument&&) noexcept;

    TXmlElement Root() const;

private:
    friend TXmlDocument ParseXml(std::string_view text, const std::string& what);
    struct TState;
    explicit TXmlDocument(std::unique_ptr<TState> state);

    std::unique_ptr<TState> fState;
};

// The parsed part; raises EFileError naming `what` when the text is no
// well-formed XML.
TXmlDocument ParseXml(std::string_view text, const std::string& what);
