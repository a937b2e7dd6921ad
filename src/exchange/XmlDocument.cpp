// The parts are parsed by pugixml, which knows the forms other producers
// write (entities and character references, CDATA sections, comments,
// processing instructions, byte-order marks and UTF-16); its tree is then
// copied into plain elements, so that the readers depend on nothing of it.
#include "exchange/XmlDocument.h"

#include "platform/Exception.h"

#include <pugixml.hpp>

namespace {

std::string_view Local(std::string_view name) {
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Nesting deeper than any workbook part is refused rather than followed.
constexpr int kDeepest = 256;

// Whitespace between elements is no character data of a workbook part, but the
// blanks that are a text's only content ("<t> </t>") are the text.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

class TCopier {
public:
    explicit TCopier(const std::string& what) : fWhat(what) {}

    void Copy(const pugi::xml_node& node, TXmlElement& e, int depth) const {
        if (depth > kDeepest)
            throw EFileError("The part " + fWhat +
                             " is not well-formed XML (elements nested too deeply).");
        e.Name = node.name();
        for (const pugi::xml_attribute& a : node.attributes())
            e.Attributes.emplace_back(a.name(), a.value());
        for (const pugi::xml_node& child : node.children()) {
            switch (child.type()) {
            case pugi::node_element:
                e.Children.emplace_back();
                Copy(child, e.Children.back(), depth + 1);
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                e.Text += child.value();
                break;
            default: // comments, processing instructions
                break;
            }
        }
    }

private:
    const std::string& fWhat;
};

} // namespace

std::string_view TXmlElement::LocalName() const {
    return Local(Name);
}

const std::string* TXmlElement::Attribute(std::string_view localName) const {
    for (const auto& [name, value] : Attributes)
        if (Local(name) == localName)
            return &value;
    return nullptr;
}

const TXmlElement* TXmlElement::Child(std::string_view localName) const {
    for (const TXmlElement& c : Children)
        if (c.LocalName() == localName)
            return &c;
    return nullptr;
}

std::vector<const TXmlElement*> TXmlElement::ChildrenNamed(std::string_view localName) const {
    std::vector<const TXmlElement*> found;
    for (const TXmlElement& c : Children)
        if (c.LocalName() == localName)
            found.push_back(&c);
    return found;
}

const TXmlElement* TXmlElement::Path(std::initializer_list<std::string_view> names) const {
    const TXmlElement* e = this;
    for (std::string_view name : names)
        if (!(e = e->Child(name)))
            return nullptr;
    return e;
}

void TXmlElement::ForEach(std::string_view localName,
                          const std::function<void(const TXmlElement&)>& f) const {
    for (const TXmlElement& c : Children) {
        if (c.LocalName() == localName)
            f(c);
        c.ForEach(localName, f);
    }
}

std::string TXmlElement::AllText() const {
    std::string text = Text;
    for (const TXmlElement& c : Children)
        text += c.AllText();
    return text;
}

TXmlElement ParseXml(std::string_view text, const std::string& what) {
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
    if (!result)
        throw EFileError("The part " + what + " is not well-formed XML (" + result.description() +
                         " at offset " + std::to_string(result.offset) + ").");
    const pugi::xml_node root = document.document_element();
    if (!root)
        throw EFileError("The part " + what + " is not well-formed XML (no root element).");
    TXmlElement element;
    TCopier(what).Copy(root, element, 0);
    return element;
}
