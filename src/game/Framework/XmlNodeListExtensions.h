#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/Xml.h"

namespace Vexo {

// Operations on lists of XML nodes. Nothing is caught: an exception of the action or function
// ends the walk and reaches the caller.
class XmlNodeListExtensions {
public:
    // Runs `action(node)` on every node in order; answers the collection itself.
    template <class Action>
    static const Engine::XmlNodeList& ForEach(const Engine::XmlNodeList& collection, Action&& action) {
        for (const Engine::XmlNode& node : collection) action(node);
        return collection;
    }

    // A new list of `func(node)` for every node, in node order.
    template <class Func>
    static auto SelectToList(const Engine::XmlNodeList& collection, Func&& func) {
        using T = std::decay_t<std::invoke_result_t<Func&, const Engine::XmlNode&>>;
        std::vector<T> list;
        list.reserve(collection.size());
        for (const Engine::XmlNode& node : collection) list.push_back(func(node));
        return list;
    }
};

}  // namespace Vexo
