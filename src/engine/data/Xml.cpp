/*
 * Loads XML text into a pugixml tree and answers queries on it through small handles. Parse fills
 * the tree that the document owns; Root and the lookups wrap raw node pointers, and each query
 * wraps its pointer in a pugi node again to read it. Searches at any depth share one walker. Names
 * and values handed out as string_view point into the tree, so they must not outlive the document
 * or the removal of their node.
 */
#include "engine/data/Xml.h"

#include <fmt/format.h>

#include <pugixml.hpp>

namespace Vexo::Engine {
namespace {

// A null pointer becomes pugixml's empty node, which answers empty strings and no children, so the
// queries below work on an empty handle without a check of their own.
pugi::xml_node Wrap(pugi::xml_node_struct* node) {
    return pugi::xml_node(node);
}

// Visits every node below `parent` in document order. Iterative, so deep nesting cannot exhaust
// the stack.
template <class Visit>
void Walk(pugi::xml_node parent, Visit&& visit) {
    // For `<a><b/></a><c/>` walked from the document, the visits are a, b, c: b has no sibling, so
    // the loop climbs to a and steps to c; from c it climbs to `parent` and ends.
    pugi::xml_node node = parent.first_child();
    while (node) {
        // The node's links are read after this call, so a visitor must not remove the node it is
        // given.
        visit(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != parent && !node.next_sibling()) node = node.parent();
        // Without the stop at `parent`, the walk would go on to the siblings of the subtree it was
        // asked for.
        if (!node || node == parent) break;
        node = node.next_sibling();
    }
}

XmlNode Make(pugi::xml_node node) {
    return XmlNode::FromInternal(node.internal_object());
}

}  // namespace

// XmlNode ---------------------------------------------------------------------------------------

XmlNodeKind XmlNode::Kind() const {
    switch (Wrap(node_).type()) {
        case pugi::node_null:
            return XmlNodeKind::None;
        case pugi::node_element:
            return XmlNodeKind::Element;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            return XmlNodeKind::Text;
        case pugi::node_comment:
            return XmlNodeKind::Comment;
        default:
            return XmlNodeKind::Other;
    }
}

std::string_view XmlNode::Name() const {
    return IsElement() ? Wrap(node_).name() : std::string_view();
}

std::string XmlNode::InnerText() const {
    const pugi::xml_node node = Wrap(node_);
    // Leaf nodes hold their own text. For an element the pieces are joined in order with nothing
    // between them: `<p>a<b>c</b>d</p>` gives "acd", and comments inside add nothing.
    if (node.type() != pugi::node_element && node.type() != pugi::node_document) return node.value();
    std::string text;
    Walk(node, [&](pugi::xml_node n) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
    });
    return text;
}

std::vector<XmlNode> XmlNode::ChildNodes() const {
    std::vector<XmlNode> list;
    for (pugi::xml_node child = Wrap(node_).first_child(); child; child = child.next_sibling()) {
        // Parse keeps the `<?xml ...?>` declaration in the tree, so it has to be left out here.
        if (child.type() == pugi::node_declaration || child.type() == pugi::node_doctype) continue;
        list.push_back(Make(child));
    }
    return list;
}

XmlNode XmlNode::FirstChild(std::string_view name) const {
    for (pugi::xml_node child = Wrap(node_).first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && name == child.name()) return Make(child);
    }
    return XmlNode();
}

std::vector<XmlNode> XmlNode::GetElementsByTagName(std::string_view name) const {
    std::vector<XmlNode> found;
    if (!node_) return found;
    Walk(Wrap(node_), [&](pugi::xml_node n) {
        if (n.type() == pugi::node_element && name == n.name()) found.push_back(Make(n));
    });
    return found;
}

std::optional<std::string_view> XmlNode::Attribute(std::string_view name) const {
    for (pugi::xml_attribute a = Wrap(node_).first_attribute(); a; a = a.next_attribute()) {
        // An attribute written as `x=""` answers an empty view, which differs from nullopt for a
        // missing one. The first match wins if a name occurs twice.
        if (name == a.name()) return std::string_view(a.value());
    }
    return std::nullopt;
}

std::optional<XmlAttribute> XmlNode::Attribute(std::size_t index) const {
    std::size_t i = 0;
    for (pugi::xml_attribute a = Wrap(node_).first_attribute(); a; a = a.next_attribute(), ++i) {
        if (i == index) return XmlAttribute{a.name(), a.value()};
    }
    return std::nullopt;
}

std::size_t XmlNode::AttributeCount() const {
    std::size_t count = 0;
    for (pugi::xml_attribute a = Wrap(node_).first_attribute(); a; a = a.next_attribute()) ++count;
    return count;
}

// XmlDocument -----------------------------------------------------------------------------------

XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;
// Moving hands over only the pointer to the tree, so existing handles stay valid. The moved-from
// document has no tree and must not be queried until another is assigned to it.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlDocument XmlDocument::Parse(std::string_view text) {
    XmlDocument document;
    // The default options drop comments and the declaration, so both are asked for. Text without a
    // top-level element, empty text included, counts as a parse error.
    const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_declaration;
    const pugi::xml_parse_result result =
        document.document_->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        throw XmlError(fmt::format("Malformed XML: {} at byte {}", result.description(), result.offset));
    }
    return document;
}

void XmlDocument::RemoveComments() {
    // Collected first and removed afterwards, because removal during the walk would free the node
    // whose links the walk reads next. Handles to the removed comments dangle from then on.
    std::vector<pugi::xml_node> comments;
    Walk(document_->root(), [&](pugi::xml_node n) {
        if (n.type() == pugi::node_comment) comments.push_back(n);
    });
    for (pugi::xml_node comment : comments) comment.parent().remove_child(comment);
}

XmlNode XmlDocument::Root() const {
    return Make(document_->root());
}

XmlNode XmlDocument::DocumentElement() const {
    return Make(document_->document_element());
}

std::vector<XmlNode> XmlDocument::ChildNodes() const {
    return Root().ChildNodes();
}

std::vector<XmlNode> XmlDocument::GetElementsByTagName(std::string_view name) const {
    return Root().GetElementsByTagName(name);
}

}  // namespace Vexo::Engine
