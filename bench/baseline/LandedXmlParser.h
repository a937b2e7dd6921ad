/*
 * Reads the text of one XML part in a single forward pass and returns it as a tree of TXmlElement
 * values. ParseXml makes a parser for one call; Document passes over the prolog, and Element then
 * calls itself for each child element while CharacterData decodes text and attribute values. The
 * helpers share one position, fPos, and each leaves it just past what it consumed. The tree owns
 * copies of its strings, so the source text may go once ParseXml returns. Malformed input ends in
 * an EFileError that names the part and the offset, never in a partial tree.
 */
#pragma once

// The XML parser the workbook reader used before it parsed its parts with
// pugixml, kept as the baseline of the reader's benchmark: a hand-written
// recursive parser that builds the same tree of elements.
#include "platform/Exception.h"
#include "platform/TextFile.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace landed {

// One element with its subtree. Lookups go by the name without its namespace prefix and return
// pointers into the tree, which hold only while the tree is neither changed, moved nor destroyed.
struct TXmlElement {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<TXmlElement> Children;
    // All character data directly inside the element, joined: "a<b/>c" gives "ac", so where a
    // child stood within the text is lost.
    std::string Text;

    // Cuts at the first colon: "x:row" gives "row", and "row" stays as it is. The result is a view
    // into the argument and must not outlive it.
    static std::string_view Local(std::string_view name) {
        const std::size_t colon = name.find(':');
        return colon == std::string_view::npos ? name : name.substr(colon + 1);
    }
    std::string_view LocalName() const { return Local(Name); }
    // The first match in document order wins, so with both "x:r" and "r" present the earlier one
    // is returned. Null means absent, which differs from a present but empty value.
    const std::string* Attribute(std::string_view localName) const {
        for (const auto& [name, value] : Attributes)
            if (Local(name) == localName)
                return &value;
        return nullptr;
    }
    const TXmlElement* Child(std::string_view localName) const {
        for (const TXmlElement& c : Children)
            if (c.LocalName() == localName)
                return &c;
        return nullptr;
    }
    // Looks at direct children only and keeps document order; the result is empty when none match.
    std::vector<const TXmlElement*> ChildrenNamed(std::string_view localName) const {
        std::vector<const TXmlElement*> found;
        for (const TXmlElement& c : Children)
            if (c.LocalName() == localName)
                found.push_back(&c);
        return found;
    }
};

class TXmlParser {
public:
    // Both arguments are kept by reference, not copied, so they must outlive the parser.
    TXmlParser(std::string_view text, const std::string& what) : fText(text), fWhat(what) {}

    TXmlElement Document() {
        SkipProlog();
        if (!At("<"))
            Fail("no root element");
        TXmlElement root = Element(0);
        SkipMisc();
        // Only blanks, comments and processing instructions may follow the root; a second root
        // element fails here.
        if (fPos != fText.size())
            Fail("text after the root element");
        return root;
    }

private:
    // Nesting deeper than any workbook part is refused rather than followed.
    static constexpr int kDeepest = 256;

    [[noreturn]] void Fail(const std::string& why) const {
        throw EFileError("The part " + fWhat + " is not well-formed XML (" + why + " at offset " +
                         std::to_string(fPos) + ").");
    }
    // Near the end substr gives a shorter view, which simply compares unequal. It would throw if
    // fPos were past the end, so every advance must keep fPos <= fText.size().
    bool At(std::string_view s) const { return fText.substr(fPos, s.size()) == s; }
    void Expect(std::string_view s) {
        if (!At(s))
            Fail("\"" + std::string(s) + "\" expected");
        fPos += s.size();
    }
    void SkipTo(std::string_view end) {
        const std::size_t found = fText.find(end, fPos);
        if (found == std::string_view::npos)
            Fail("\"" + std::string(end) + "\" missing");
        fPos = found + end.size();
    }
    void SkipBlanks() {
        while (fPos < fText.size() && (fText[fPos] == ' ' || fText[fPos] == '\t' ||
                                       fText[fPos] == '\r' || fText[fPos] == '\n'))
            ++fPos;
    }
    void SkipMisc() {
        for (;;) {
            SkipBlanks();
            // The XML declaration is skipped here too, as it has the form of a processing
            // instruction.
            if (At("<?"))
                SkipTo("?>");
            else if (At("<!--"))
                SkipTo("-->");
            else
                return;
        }
    }
    void SkipProlog() {
        // A UTF-8 byte order mark takes three bytes and can stand only at the very start.
        if (At("\xEF\xBB\xBF"))
            fPos += 3;
        SkipMisc();
        // With no document type there are no declared entities, so CharacterData needs to know
        // only the five predefined ones and the character references.
        if (At("<!DOCTYPE"))
            Fail("document types are not read");
    }
    std::string Name() {
        const std::size_t start = fPos;
        while (fPos < fText.size()) {
            const char c = fText[fPos];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>' ||
                c == '=' || c == '<')
                break;
            ++fPos;
        }
        // An empty name is refused, which also makes sure that each call moves forward.
        if (fPos == start)
            Fail("a name expected");
        return std::string(fText.substr(start, fPos - start));
    }
    // Character data up to the next "<" (or the quote of an attribute).
    std::string CharacterData(char stop) {
        // Returns with fPos on the stop character or at the end of the text, without consuming the
        // stop; the callers check which of the two it was.
        std::string out;
        while (fPos < fText.size() && fText[fPos] != stop) {
            if (stop != '<' && fText[fPos] == '<')
                Fail("\"<\" inside an attribute");
            if (fText[fPos] != '&') {
                out += fText[fPos++];
                continue;
            }
            const std::size_t semi = fText.find(';', fPos);
            // Limits a reference to 11 characters between "&" and ";". The longest plain code
            // point, "&#x10FFFF;", has its semicolon 9 places after the "&" and fits.
            if (semi == std::string_view::npos || semi - fPos > 12)
                Fail("an unfinished entity");
            const std::string_view entity = fText.substr(fPos + 1, semi - fPos - 1);
            fPos = semi + 1;
            if (entity == "lt")
                out += '<';
            else if (entity == "gt")
                out += '>';
            else if (entity == "amp")
                out += '&';
            else if (entity == "quot")
                out += '"';
            else if (entity == "apos")
                out += '\'';
            else if (entity.size() > 1 && entity[0] == '#') {
                const bool hex = entity[1] == 'x';
                // Copied into a string because strtoul needs a terminating zero, which a view into
                // the text lacks. "#x41" leaves "41" in base 16 and "#65" leaves "65" in base 10;
                // both give 65, the letter A.
                const std::string digits(entity.substr(hex ? 2 : 1));
                char* end = nullptr;
                const unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
                // A non-zero *end means that strtoul stopped at a character that is no digit of
                // the base.
                if (digits.empty() || *end || cp == 0 || cp > 0x10FFFF)
                    Fail("a bad character reference");
                AppendUtf8(out, char32_t(cp));
            } else {
                Fail("an unknown entity");
            }
        }
        return out;
    }
    TXmlElement Element(int depth) {
        // The root has depth 0, so 257 nested levels pass and the next one fails before the
        // recursion can exhaust the stack.
        if (depth > kDeepest)
            Fail("elements nested too deeply");
        Expect("<");
        TXmlElement e;
        e.Name = Name();
        for (;;) {
            SkipBlanks();
            if (At("/>")) {
                fPos += 2;
                return e;
            }
            if (At(">")) {
                ++fPos;
                break;
            }
            std::string name = Name();
            SkipBlanks();
            Expect("=");
            SkipBlanks();
            if (fPos >= fText.size() || (fText[fPos] != '"' && fText[fPos] != '\''))
                Fail("a quoted attribute value expected");
            const char quote = fText[fPos++];
            std::string value = CharacterData(quote);
            // Also catches a value that runs to the end of the text, where CharacterData returns
            // without having met the quote.
            Expect(std::string_view(&quote, 1));
            e.Attributes.emplace_back(std::move(name), std::move(value));
        }
        for (;;) {
            e.Text += CharacterData('<');
            if (fPos >= fText.size())
                Fail("the end tag of " + e.Name + " missing");
            if (At("</")) {
                fPos += 2;
                // Compares the full names, prefix included: "<x:c>" is not closed by "</c>".
                if (Name() != e.Name)
                    Fail("the end tag of " + e.Name + " expected");
                SkipBlanks();
                Expect(">");
                return e;
            }
            if (At("<!--"))
                SkipTo("-->");
            else if (At("<![CDATA[")) {
                // Steps over the 9 characters of "<![CDATA[". The section's content is appended as
                // it stands, so an "&amp;" inside it is not decoded.
                fPos += 9;
                const std::size_t end = fText.find("]]>", fPos);
                if (end == std::string_view::npos)
                    Fail("an unfinished CDATA section");
                e.Text += fText.substr(fPos, end - fPos);
                fPos = end + 3;
            } else if (At("<?"))
                SkipTo("?>");
            else
                e.Children.push_back(Element(depth + 1));
        }
    }

    std::string_view fText;
    const std::string& fWhat;
    std::size_t fPos = 0;
};


inline TXmlElement ParseXml(std::string_view text, const std::string& what) {
    return TXmlParser(text, what).Document();
}

} // namespace landed
