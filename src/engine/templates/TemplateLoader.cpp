/*
 * Turns the JSON of a view template into a tree of scene objects. Load parses the text and passes
 * the document to FromJson, which prefetches the sprites the document names and then runs a
 * Builder on it. The Builder works in two passes: BuildNode creates objects and components from
 * the root down and queues each component with its JSON entry, then ReadFields fills the queued
 * components. The Builder is also the context that field readers receive, so path lookups and
 * error texts come from the tree being built.
 */
#include "engine/templates/TemplateLoader.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateValues.h"

namespace Vexo::Engine {

namespace {

// A component waiting for its fields. The pointers are borrowed: `json` points into the caller's
// document, which must stay alive and unchanged until the last field is read.
struct PendingComponent {
    Component* component;
    const ComponentTypes::Type* type;
    const TemplateJson* json;
    SceneObject* object;
};

// One Builder serves one Build: `pending_` is not cleared afterwards, so a second call would go
// through the first tree's components again.
class Builder final : public TemplateReadContext {
public:
    explicit Builder(const std::string& name) : name_(name) {}

    const std::string& TemplateName() const override { return name_; }

    // Needs `root_`, which BuildNode sets before it queues any component.
    SceneObject* FindObject(std::string_view path) const override {
        if (path.empty() || path == ".") return root_.get();
        return root_->Find(path);
    }

    // Fills the middle of a field error, as in: Template "Shop": field "title" of ShopPopupView on
    // the root is missing. Empty while no component is being read.
    std::string Where() const override {
        if (current_ == nullptr) return "";
        if (current_->object == root_.get()) return "of " + current_->type->name + " on the root";
        return "of " + current_->type->name + " on \"" + RelativePath(*current_->object) + "\"";
    }

    std::shared_ptr<SceneObject> Build(const TemplateJson& document) {
        if (!document.is_object()) Fail("the root must be an object");
        BuildNode(document, nullptr, "");
        // Fields wait until the whole tree stands. A root component with {"ref": "Window/Close"}
        // is created before the Window object, so reading it at once would find nothing.
        for (const auto& pending : pending_) ReadFields(pending);
        current_ = nullptr;
        return root_;
    }

private:
    // For errors in the structure, where there is no field to name. It hides the base's
    // two-argument Fail inside this class, which is why ReadFields spells out
    // TemplateReadContext::Fail.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw TemplateError("Template \"" + name_ + "\": " + problem);
    }

    // Climbs from the object and stops below the root, giving the form FindObject accepts: for
    // Close inside Window it starts with "Close" and ends with "Window/Close".
    std::string RelativePath(const SceneObject& object) const {
        if (&object == root_.get()) return "";
        std::string path = object.Name();
        for (const SceneObject* o = object.Parent(); o != nullptr && o != root_.get(); o = o->Parent())
            path = o->Name() + "/" + path;
        return path;
    }

    // nullptr means the key is absent. A key set to null still yields a pointer, so it counts as
    // present and goes to the type check or field reader.
    static const TemplateJson* Member(const TemplateJson& node, std::string_view key) {
        const auto it = node.find(key);
        return it == node.end() ? nullptr : &*it;
    }

    // `where` is the parent's path. It is empty for the root and for the root's children alike, so
    // `parent == nullptr` is the test for the root.
    void BuildNode(const TemplateJson& node, SceneObject* parent, const std::string& where) {
        // Until the node's name is known it is named by its parent.
        std::string at = parent == nullptr ? "the root"
                                           : "a child of " + (where.empty() ? std::string("the root")
                                                                            : "\"" + where + "\"");
        if (const auto* value = Member(node, "name");
            parent != nullptr && value != nullptr && value->is_string())
            at = "object \"" +
                 (where.empty() ? value->get<std::string>() : where + "/" + value->get<std::string>()) + "\"";
        // Refused before anything is created, so a misspelt "childs" stops the load instead of
        // silently dropping a subtree.
        for (const auto& [key, value] : node.items()) {
            if (key != "name" && key != "active" && key != "components" && key != "children")
                Fail(at + " has an unknown key \"" + key + "\"");
        }

        std::string name;
        if (const auto* value = Member(node, "name")) {
            if (!value->is_string()) Fail(at + ": \"name\" must be a text");
            name = value->get<std::string>();
        } else if (parent == nullptr) {
            name = name_;
        } else {
            Fail(at + " has no \"name\"");
        }
        // Paths join names with '/' and an empty path means the root. The root's own name is
        // exempt because no path contains it.
        if (parent != nullptr && (name.empty() || name.find('/') != std::string::npos))
            Fail("child of \"" + where + "\" has the name \"" + name + "\", which a path cannot reach");

        const TemplateJson* components = Member(node, "components");
        if (components != nullptr && !components->is_array()) Fail(at + ": \"components\" must be a list");
        // The first component decides the kind of transform the object is made with.
        TransformKind kind = TransformKind::Rect;
        // The kind has to be known before the object is created, hence this look ahead. An entry
        // that is not an object is left for the loop below to refuse.
        if (components != nullptr && !components->empty()) {
            const auto& first = (*components)[0];
            if (first.is_object() && first.value("type", std::string()) == "Transform")
                kind = TransformKind::Plain;
        }

        SceneObject* object = nullptr;
        if (parent == nullptr) {
            root_ = SceneObject::CreateTemplate(name, kind);
            object = root_.get();
        } else {
            object = &SceneObject::Create(name, parent, kind);
        }
        const std::string path = parent == nullptr ? "" : (where.empty() ? name : where + "/" + name);
        const std::string objectLabel = parent == nullptr ? "the root" : "object \"" + path + "\"";

        if (components != nullptr) {
            bool first = true;
            for (const auto& entry : *components) {
                if (!entry.is_object()) Fail(objectLabel + ": a component must be an object");
                const auto* typeName = Member(entry, "type");
                if (typeName == nullptr || !typeName->is_string())
                    Fail(objectLabel + ": a component has no \"type\"");
                const auto* type = ComponentTypes::Find(typeName->get<std::string>());
                if (type == nullptr)
                    Fail(objectLabel + " names the unknown component type \"" + typeName->get<std::string>() +
                         "\"");
                Component* component = nullptr;
                const bool isFirst = std::exchange(first, false);
                // The object already owns its transform, so this entry adds nothing and only
                // supplies fields for the existing one. In second place "Transform" is refused,
                // because the kind was chosen from the first entry.
                if (type->isTransform) {
                    Transform& transform = object->GetTransform();
                    if (!isFirst || transform.TypeName() != type->name)
                        Fail(objectLabel + ": \"" + type->name +
                             "\" must come first to make the object's transform");
                    component = &transform;
                } else {
                    component = &object->AddComponent(type->make());
                }
                pending_.push_back(PendingComponent{component, type, &entry, object});
            }
        }

        if (const auto* active = Member(node, "active")) {
            if (!active->is_boolean()) Fail(objectLabel + ": \"active\" must be true or false");
            object->SetActive(active->get<bool>());
        }

        if (const auto* children = Member(node, "children")) {
            if (!children->is_array()) Fail(objectLabel + ": \"children\" must be a list");
            for (const auto& child : *children) {
                if (!child.is_object()) Fail(objectLabel + ": a child must be an object");
                BuildNode(child, object, path);
            }
        }
    }

    // Goes through the fields in the order the class declares them, not the order of the JSON,
    // then looks for keys that no field claimed. That second loop catches a misspelt optional
    // field, which the first would take for absent.
    void ReadFields(const PendingComponent& pending) {
        current_ = &pending;
        const TemplateJson& json = *pending.json;
        for (const auto& binder : pending.type->fields) {
            if (const auto* value = Member(json, binder.name)) {
                binder.read(*pending.component, *value, *this);
            } else if (binder.required) {
                TemplateReadContext::Fail(binder.name, "is missing");
            }
        }
        for (const auto& [key, value] : json.items()) {
            if (key == "type") continue;
            bool known = false;
            for (const auto& binder : pending.type->fields) known = known || binder.name == key;
            if (!known) TemplateReadContext::Fail(key, "is not a field of " + pending.type->name);
        }
    }

    // A reference, so the string given to the constructor must outlive the Builder.
    const std::string& name_;
    std::shared_ptr<SceneObject> root_;
    std::vector<PendingComponent> pending_;
    // Points into `pending_`, which no longer grows once reading starts, so the address holds.
    const PendingComponent* current_ = nullptr;
};

// Every {"asset": "key"} of the document, in document order, each key once.
void CollectAssetKeys(const TemplateJson& json, std::vector<std::string>& keys,
                      std::unordered_set<std::string>& seen) {
    if (json.is_object()) {
        // Only an object whose sole member is a text "asset" counts; with a second key beside it,
        // it is searched like any other object.
        if (json.size() == 1 && json.contains("asset") && json["asset"].is_string()) {
            const auto& key = json["asset"].get_ref<const std::string&>();
            // The set only filters repeats and the vector keeps the order: a, b, a gives a, b.
            if (seen.insert(key).second) keys.push_back(key);
            return;
        }
        for (const auto& [name, value] : json.items()) CollectAssetKeys(value, keys, seen);
    } else if (json.is_array()) {
        for (const auto& value : json) CollectAssetKeys(value, keys, seen);
    }
}

}  // namespace

std::shared_ptr<SceneObject> TemplateLoader::Load(const std::string& name, std::string_view jsonText) {
    TemplateJson document;
    try {
        document = TemplateJson::parse(jsonText);
    } catch (const nlohmann::json::exception& error) {
        throw TemplateError("Template \"" + name + "\": the JSON cannot be read: " + error.what());
    }
    return FromJson(name, document);
}

std::shared_ptr<SceneObject> TemplateLoader::FromJson(const std::string& name, const TemplateJson& document) {
    // The sprites are known before the objects are built: they rasterise side by side while
    // the build goes on, instead of one after the other as the build reaches them.
    std::vector<std::string> keys;
    std::unordered_set<std::string> seen;
    CollectAssetKeys(document, keys, seen);
    // A template without assets does not touch the catalogue.
    if (!keys.empty()) Assets::Catalog().Prefetch<SpriteAsset>(keys);
    Builder builder(name);
    return builder.Build(document);
}

}  // namespace Vexo::Engine
