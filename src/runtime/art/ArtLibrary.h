#pragma once

#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Errors.h"

#include <QByteArray>

namespace tavelin {

struct Timeline;

/// The symbols of `art/`, compiled in as resources; docs/art.md describes the files. Each symbol is
/// also a class of the ClassRegistry under its own name. Bad art raises a RuntimeError that gives
/// file, line and reason.
class ArtLibrary {
public:
    /// Reads the theme and every symbol file that is compiled in, once in a run.
    static void loadBuiltIn();
    /// Adds the symbols of one more file; `fileName` is for messages.
    static void load(const QByteArray& xml, const QString& fileName);
    /// Checks now what would otherwise only fail at first use: every symbol, and that the classes
    /// they name are registered.
    static void verify();

    /// Null when there is no such symbol.
    static const Timeline* symbol(const QString& name);
    /// The symbol whose name is that of the C++ class, if any.
    static const Timeline* symbolNamedLike(const std::type_info& type);

    /// A new clip of the symbol. Raises a RuntimeError when there is none or its class is no `T`.
    template <class T>
    static Ref<T> create(const QString& symbolName) {
        const Class* found = ClassRegistry::find(symbolName);
        if (Ref<T> clip = found ? found->create<T>() : nullptr)
            return clip;
        throw RuntimeError(QStringLiteral("The art has no fitting symbol %1").arg(symbolName));
    }
};

} // namespace tavelin
