#pragma once

#include <QString>

#include <memory>

namespace tavelin {

/// The document that declares the application to its platforms: `service<PackagingDescriptor>()`,
/// read from application.xml in the application folder on first use.
class PackagingDescriptor {
public:
    /// Raises a RuntimeError when `xml` is not well formed.
    explicit PackagingDescriptor(const QString& xml);

    /// The document as written, from its root element on.
    const QString& text() const { return text_; }
    /// The text of a child of the root; empty when there is none.
    QString entry(const QString& elementName) const;

    /// Raises a RuntimeError when the file is missing or broken.
    static std::unique_ptr<PackagingDescriptor> createDefault();

private:
    QString text_;
};

} // namespace tavelin
