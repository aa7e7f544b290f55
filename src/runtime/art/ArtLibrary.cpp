/*
 * Feeds art files to one shared SymbolCompiler and finds their timelines by name or by C++ type.
 * Loading only declares symbols and compiles none of them, so a symbol may refer to one in a file
 * that is loaded later. A symbol whose name differs from its class is also registered as a class
 * of its own, whose factory looks the timeline up when a clip is created.
 */
#include "runtime/art/ArtLibrary.h"

#include "runtime/art/SymbolCompiler.h"
#include "runtime/art/Theme.h"
#include "runtime/core/Services.h"
#include "runtime/core/TypeName.h"
#include "runtime/display/MovieClip.h"

#include <QDirIterator>
#include <QFile>

#include <typeindex>
#include <unordered_map>

// Outside any namespace, as the macro demands.
static void initArtResources() {
    Q_INIT_RESOURCE(art);
}

namespace tavelin {

namespace {

struct Library {
    SymbolCompiler compiler;
    // Remembers null as well, for types without a symbol. That is why load clears it: a new file
    // may bring the symbol.
    std::unordered_map<std::type_index, const Timeline*> byType;
    bool hasBuiltIn = false;
};

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void ArtLibrary::loadBuiltIn() {
    if (std::exchange(service<Library>().hasBuiltIn, true))
        return;
    initArtResources();
    // The theme goes first, as compiling a symbol looks up its measures and colours.
    service<Theme>().load(ArtNode::parse(contentOf(":/art/theme.xml"), "art/theme.xml"));
    QDirIterator files(":/art/symbols", {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Cuts off the leading ":/", so messages give the path as "art/symbols/" and the file's
        // name.
        load(contentOf(path), path.mid(2));
    }
}

void ArtLibrary::load(const QByteArray& xml, const QString& fileName) {
    auto& library = service<Library>();
    library.byType.clear();
    for (ArtNode& node : ArtNode::parse(xml, fileName).children) {
        // Copied out here because the node is moved into the compiler below.
        const QString name = node.attributes.value("name");
        // A symbol named exactly like its class is reached through that class.
        const bool isOwnClass = name == node.attributes.value("class");
        library.compiler.declare(std::move(node));
        if (!isOwnClass)
            ClassRegistry::add(name, [name] { return MovieClip::instantiate(*symbol(name)); });
    }
}

void ArtLibrary::verify() {
    service<Library>().compiler.verify();
}

const Timeline* ArtLibrary::symbol(const QString& name) {
    return service<Library>().compiler.symbol(name);
}

const Timeline* ArtLibrary::symbolNamedLike(const std::type_info& type) {
    auto& byType = service<Library>().byType;
    if (const auto known = byType.find(type); known != byType.end())
        return known->second;
    return byType[type] = symbol(typeName(type));
}

} // namespace tavelin
