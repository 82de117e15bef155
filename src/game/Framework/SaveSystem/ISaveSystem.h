#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/TypeName.h"
#include "game/JSON/IJsonService.h"

namespace Vexo {

// Saves a record as field-style JSON text in the preference store under a caller's key and
// reads it back. Both tasks are complete when the call returns; a reader error (text the
// field-style reader rejects) comes back as the failed task. The keys belong to the callers:
// a caller whose record must survive a kill asks for a durable save.
//
// The templates are the interface callers use; implementations and test doubles override the
// type-erased cores below.
class ISaveSystem {
public:
    virtual ~ISaveSystem() = default;

    // The record under `key`, or T{} (none for a pointer) when the key holds nothing.
    template <class T>
    Task<T> LoadAsync(std::string_view key) {
        try {
            T result{};
            LoadCore(key, SimpleTypeName<Unwrapped<T>>(),
                     [&result](IJsonService& json, std::string_view text) {
                         result = json.Deserialize<T>(text, true);
                     });
            return Task<T>::FromResult(std::move(result));
        } catch (...) {
            return Task<T>::FromException(std::current_exception());
        }
    }

    enum class Durability {
        // Stays in the store until it is next flushed.
        Buffered,
        // On disk before the save reports success.
        Flushed,
    };

    // True when the text was stored (and, for a flushed save, made durable).
    template <class T>
    Task<bool> SaveAsync(std::string_view key, const T& value, Durability durability = Durability::Buffered) {
        try {
            return Task<bool>::FromResult(SaveCore(
                key, SimpleTypeName<Unwrapped<T>>(),
                [&value](IJsonService& json) { return json.Serialize(value, true); }, durability));
        } catch (...) {
            return Task<bool>::FromException(std::current_exception());
        }
    }

    // Copies the text stored under `key`, as it is, to `asideKey` and makes it durable, so a
    // record that cannot be read is never lost. False when `key` holds nothing or the store
    // refuses.
    virtual bool KeepAside(std::string_view key, std::string_view asideKey) = 0;

protected:
    using TextReader = std::function<void(IJsonService&, std::string_view)>;
    using TextWriter = std::function<std::string(IJsonService&)>;

    // `typeName` is the record's simple class name ("GameState") for log lines.
    virtual void LoadCore(std::string_view key, std::string_view typeName, const TextReader& read) = 0;
    virtual bool SaveCore(std::string_view key, std::string_view typeName, const TextWriter& write,
                          Durability durability) = 0;

private:
    template <class T>
    struct Unwrap {
        using Type = T;
    };
    template <class T>
    struct Unwrap<std::shared_ptr<T>> {
        using Type = T;
    };
    template <class T>
    struct Unwrap<std::optional<T>> {
        using Type = T;
    };
    template <class T>
    using Unwrapped = typename Unwrap<T>::Type;
};

}  // namespace Vexo
