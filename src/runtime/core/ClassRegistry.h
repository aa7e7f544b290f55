#pragma once

#include "runtime/core/Ref.h"

#include <QString>

#include <functional>

namespace tavelin {

/// Something that makes objects and has a name: a C++ class, or a symbol of the art.
class Class {
public:
    using Factory = std::function<Ref<Object>()>;

    Class(QString name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    const QString& name() const { return name_; }

    /// A new object; empty when it is not a `T`.
    template <class T = Object>
    Ref<T> create() const {
        return factory_().template as<T>();
    }

private:
    QString name_;
    Factory factory_;
};

/// Finds classes by the qualified names that the data files and the art use. A `Class` stays valid
/// for the whole run.
class ClassRegistry {
public:
    template <class T>
    static void add(const QString& qualifiedName) {
        add(
            qualifiedName, [] { return Ref<Object>(make<T>()); }, &typeid(T));
    }
    /// A name that is taken keeps its first class.
    static const Class& add(const QString& qualifiedName, Class::Factory factory,
                            const std::type_info* type = nullptr);

    static const Class* find(const QString& qualifiedName);
    static const Class* find(const std::type_info& type);
};

} // namespace tavelin
