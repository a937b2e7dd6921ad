/*
 * Parses XML text with pugixml and walks the result through small element and attribute handles,
 * which are bare pointers into the document's tree. A handle, and a view taken from it, is
 * therefore valid only as long as the TXmlDocument that Root() was called on, or the one it was
 * moved to. Lookups compare names without their namespace prefix. A search that finds nothing
 * gives a null handle, which reads as empty and has no children, so calls can be chained and
 * tested once at the end.
 */
#include "exchange/XmlDocument.h"

#include "platform/Exception.h"

#include <pugixml.hpp>

namespace {

// "x:row" gives "row", and a name without a colon is returned whole. The result is a view into the
// name passed in.
std::string_view Local(std::string_view name) {
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Whitespace between elements is no character data of a workbook part, but the
// blanks that are a text's only content ("<t> </t>") are the text.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Nesting deeper than any workbook part is refused rather than followed by
// the walks that descend (parsing itself does not recurse).
constexpr int kDeepest = 256;

void CheckDepth(int depth) {
    // The element a walk starts from has depth 0, so depth 256 is still accepted and 257 raises.
    if (depth > kDeepest)
        throw EFileError("A part of the workbook holds elements nested too deeply.");
}

pugi::xml_node Node(pugi::xml_node_struct* node) {
    return pugi::xml_node(node);
}

// Elements only: character data, comments and instructions are passed by.
pugi::xml_node FirstElementFrom(pugi::xml_node node) {
    // A node that is an element already is returned itself; at the end of the siblings the result
    // is null, which ends the callers' loops.
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

} // namespace

std::string_view TXmlAttribute::LocalName() const {
    return Local(pugi::xml_attribute(fAttribute).name());
}

std::string_view TXmlAttribute::Value() const {
    return pugi::xml_attribute(fAttribute).value();
}

TXmlAttribute TXmlAttribute::Next() const {
    return TXmlAttribute(pugi::xml_attribute(fAttribute).next_attribute().internal_object());
}

TXmlAttribute TXmlElement::FirstAttribute() const {
    return TXmlAttribute(Node(fNode).first_attribute().internal_object());
}

TXmlElement TXmlElement::FirstChild() const {
    return TXmlElement(FirstElementFrom(Node(fNode).first_child()).internal_object());
}

TXmlElement TXmlElement::NextSibling() const {
    return TXmlElement(FirstElementFrom(Node(fNode).next_sibling()).internal_object());
}

std::string_view TXmlElement::Name() const {
    return Node(fNode).name();
}

std::string_view TXmlElement::LocalName() const {
    return Local(Name());
}

// The first match in document order wins, whatever its prefix. An absent attribute gives nullopt,
// which differs from one that is present with an empty value.
std::optional<std::string_view> TXmlElement::Attribute(std::string_view localName) const {
    for (TXmlAttribute a = FirstAttribute(); a; a = a.Next())
        if (a.LocalName() == localName)
            return a.Value();
    return std::nullopt;
}

std::string TXmlElement::Text() const {
    std::string text;
    // Takes the element's direct character data only. A comment or child element splits it into
    // several nodes, which are joined here: "ab<!-- -->cd" gives "abcd".
    for (pugi::xml_node child = Node(fNode).first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    return text;
}

std::string TXmlElement::AllText() const {
    std::string text;
    AppendAllText(text, 0);
    return text;
}

void TXmlElement::AppendAllText(std::string& text, int depth) const {
    CheckDepth(depth);
    // An element's own text is added whole before that of its children, so "a<b>c</b>d" gives
    // "adc".
    text += Text();
    for (TXmlElement child = FirstChild(); child; child = child.NextSibling())
        child.AppendAllText(text, depth + 1);
}

TXmlElement TXmlElement::Child(std::string_view localName) const {
    for (TXmlElement child = FirstChild(); child; child = child.NextSibling())
        if (child.LocalName() == localName)
            return child;
    return {};
}

std::vector<TXmlElement> TXmlElement::ChildrenNamed(std::string_view localName) const {
    std::vector<TXmlElement> found;
    for (TXmlElement child = FirstChild(); child; child = child.NextSibling())
        if (child.LocalName() == localName)
            found.push_back(child);
    return found;
}

void TXmlElement::ForEachChild(const std::function<void(const TXmlElement&)>& f) const {
    for (TXmlElement child = FirstChild(); child; child = child.NextSibling())
        f(child);
}

// Follows the first matching child at every step without trying later siblings. With no names the
// result is the element itself.
TXmlElement TXmlElement::Path(std::initializer_list<std::string_view> names) const {
    TXmlElement e = *this;
    for (std::string_view name : names)
        if (!(e = e.Child(name)))
            return {};
    return e;
}

// Visits descendants in document order, a parent before what it contains; the starting element is
// not reported.
void TXmlElement::ForEach(std::string_view localName,
                          const std::function<void(const TXmlElement&)>& f) const {
    ForEachInside(localName, f, 0);
}

void TXmlElement::ForEachInside(std::string_view localName,
                                const std::function<void(const TXmlElement&)>& f, int depth) const {
    CheckDepth(depth);
    for (TXmlElement child = FirstChild(); child; child = child.NextSibling()) {
        if (child.LocalName() == localName)
            f(child);
        // The walk also descends into an element that matched, so a match inside a match is
        // reported as well.
        child.ForEachInside(localName, f, depth + 1);
    }
}

// Held through a pointer, so moving a TXmlDocument leaves the tree where it is and existing
// handles keep working.
struct TXmlDocument::TState {
    pugi::xml_document Document;
};

TXmlDocument::TXmlDocument(std::unique_ptr<TState> state) : fState(std::move(state)) {}
// Defaulted here, after TState is complete, because destroying the unique_ptr needs the full type.
TXmlDocument::~TXmlDocument() = default;
TXmlDocument::TXmlDocument(TXmlDocument&&) noexcept = default;
TXmlDocument& TXmlDocument::operator=(TXmlDocument&&) noexcept = default;

// Must not be called on a document that has been moved from, as its state is null.
TXmlElement TXmlDocument::Root() const {
    return TXmlElement(fState->Document.document_element().internal_object());
}

TXmlDocument ParseXml(std::string_view text, const std::string& what) {
    auto state = std::make_unique<TXmlDocument::TState>();
    // load_buffer parses its own copy, so the caller's text may go away once this returns. The
    // encoding is detected from the bytes.
    const pugi::xml_parse_result result =
        state->Document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
    // Raises in every case, so the code after a call to it can rely on the condition tested.
    auto refuse = [&](const std::string& why) {
        throw EFileError("The part " + what + " is not well-formed XML (" + why + ").");
    };
    if (!result)
        refuse(std::string(result.description()) + " at offset " + std::to_string(result.offset));
    const pugi::xml_node root = state->Document.document_element();
    if (!root)
        refuse("no root element");
    return TXmlDocument(std::move(state));
}
