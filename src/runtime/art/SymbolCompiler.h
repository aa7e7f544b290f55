#pragma once

#include "runtime/art/Attributes.h"
#include "runtime/display/Timeline.h"

#include <deque>
#include <map>

namespace tavelin {

/// Turns the <symbol> elements of the art into timelines, each at its first use.
class SymbolCompiler {
public:
    void declare(ArtNode node);
    /// The symbol with its parameters' own values; null when none has that name.
    const Timeline* symbol(const QString& name);
    /// Compiles every symbol and looks up every class.
    void verify();

private:
    /// A timeline in the making, with the masks that its layers ask for by name.
    struct Draft {
        Timeline& timeline;
        std::vector<std::tuple<std::size_t, QString, const ArtNode*>> masks;
    };

    const Timeline& compileClip(const QString& name, Attributes& attributes);
    void addBase(Draft& draft, const QString& name, Attributes& user);
    void addBody(Draft& draft, Attributes& attributes);
    void addLayer(Draft& draft, Attributes& attributes);

    std::map<QString, ArtNode> sources_;
    std::map<QString, const Timeline*> compiled_;
    std::deque<Timeline> timelines_;
    QStringList underWay_;
};

} // namespace tavelin
