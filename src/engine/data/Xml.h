#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
struct xml_attribute_struct;
}  // namespace pugi

namespace Vexo::Engine {

// Raised for text that is not well-formed XML, with the parser's reason and byte offset.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class XmlNodeKind { None, Element, Text, Comment, Other };

struct XmlAttribute {
    std::string_view Name;
    std::string_view Value;
};

// A node of a loaded document: a light handle, valid while its XmlDocument lives. An empty
// handle (no node) answers empty names and values and has no children or attributes.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return node_ != nullptr; }
    XmlNodeKind Kind() const;
    bool IsElement() const { return Kind() == XmlNodeKind::Element; }

    // The tag of an element; empty for other nodes.
    std::string_view Name() const;
    // The text of a text or comment node; for an element, the text of all its descendants.
    std::string InnerText() const;

    // Every child node in document order: elements, texts and comments (white space between
    // elements is not kept).
    std::vector<XmlNode> ChildNodes() const;
    // The first child element with this tag; empty when there is none.
    XmlNode FirstChild(std::string_view name) const;
    // Every element below this one with this tag, at any depth, in document order.
    std::vector<XmlNode> GetElementsByTagName(std::string_view name) const;

    std::optional<std::string_view> Attribute(std::string_view name) const;
    std::optional<XmlAttribute> Attribute(std::size_t index) const;
    std::size_t AttributeCount() const;

    bool operator==(const XmlNode& other) const { return node_ == other.node_; }

    // For the XML reader's own code.
    static XmlNode FromInternal(pugi::xml_node_struct* node) {
        XmlNode n;
        n.node_ = node;
        return n;
    }

private:
    pugi::xml_node_struct* node_ = nullptr;
};

using XmlNodeList = std::vector<XmlNode>;

// A document loaded from text. Comments are kept until RemoveComments; a document may hold
// several top-level elements, and lookups span all of them.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // Throws XmlError on text that is not well-formed.
    static XmlDocument Parse(std::string_view text);

    // Removes every comment node anywhere in the document.
    void RemoveComments();

    // The first top-level element; empty for a document without elements.
    XmlNode DocumentElement() const;
    // The document's top-level nodes.
    std::vector<XmlNode> ChildNodes() const;
    std::vector<XmlNode> GetElementsByTagName(std::string_view name) const;

private:
    XmlNode Root() const;
    std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace Vexo::Engine
