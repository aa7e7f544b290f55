/*
 * Compiles declared <symbol> nodes into timelines when they are first asked for. declare files a
 * node under its name, and symbol sends it through compileClip, which gathers a Draft. There
 * addBody takes in the base symbol, if one is named, and then the node's own attributes and
 * children, while addLayer makes a layer of each child and goes back to compileClip for a nested
 * <clip>. Parameters are handed down to the children of the body they belong to.
 */
#include "runtime/art/SymbolCompiler.h"

#include "runtime/art/Elements.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MovieClip.h"

#include <QScopeGuard>

#include <algorithm>

namespace tavelin {

namespace {

// `scale` fills two properties and stands before the single ones, which then override it in a
// pose: scale="2" with scale-x="3" gives 3 by 2.
constexpr std::pair<const char*, double Pose::*> poseAttributes[] = {
    {"x", &Pose::x},
    {"y", &Pose::y},
    {"scale", &Pose::scaleX},
    {"scale", &Pose::scaleY},
    {"scale-x", &Pose::scaleX},
    {"scale-y", &Pose::scaleY},
    {"rotation", &Pose::rotation},
    {"alpha", &Pose::alpha},
};

// Frames count from 1. The `frames` attribute goes through here too, with the highest permitted
// count as `last`.
int frameNumber(Attributes& attributes, const QString& name, int last) {
    const int frame = toInt32(attributes.number(name));
    if (frame < 1 || frame > last)
        attributes.node().fail(QStringLiteral("there is no frame %1").arg(frame));
    return frame;
}

/// Reads a list such as "1,3-5,8-".
std::vector<std::pair<int, int>> readStretches(Attributes& attributes, int frameCount) {
    // With 10 frames, "1,3-5,8-" gives (1,1), (3,5) and (8,10). Text that is no number reads as 0
    // and fails the check below. Without `on` the list is empty.
    std::vector<std::pair<int, int>> stretches;
    for (const QString& part : attributes.text("on", QString()).split(u',', Qt::SkipEmptyParts)) {
        const int first = part.section(u'-', 0, 0).toInt();
        const int last = part.endsWith(u'-') ? frameCount : part.section(u'-', -1).toInt();
        if (first < 1 || last < first || last > frameCount)
            attributes.node().fail(QStringLiteral("there are no frames %1").arg(part));
        stretches.emplace_back(first, last);
    }
    return stretches;
}

// Adds one key to the track of each property that it names; a track is made at its first key.
// `attributes` is a copy of its own, so the key's unread names are checked here and not by the
// layer.
void addKey(Layer& layer, Attributes attributes, int frameCount) {
    constexpr QEasingCurve::Type curves[] = {QEasingCurve::Linear, QEasingCurve::InCubic,
                                             QEasingCurve::OutCubic, QEasingCurve::InOutCubic};
    const int frame = frameNumber(attributes, "frame", frameCount);
    const auto easing = curves[attributes.choice("ease", {"none", "in", "out", "both"})];
    for (const auto& entry : poseAttributes) {
        if (!attributes.has(entry.first))
            continue;
        // Frames must rise strictly within a track, while keys of different properties need no
        // common order. `scale` and `scale-x` in one key fail for this reason, as both would set
        // the same frame of one track.
        auto track = std::find_if(layer.tracks.begin(), layer.tracks.end(),
                                  [&](const Track& each) { return each.property == entry.second; });
        if (track == layer.tracks.end())
            track = layer.tracks.insert(track, {entry.second});
        else if (track->keys.back().frame >= frame)
            attributes.node().fail(QStringLiteral("keys must be in order of frame"));
        track->keys.push_back({frame, attributes.number(entry.first), easing});
    }
    attributes.rejectUnread();
}

/// The parameters that `symbol` declares, with the values that `user` gives in place of their own.
ArtParameters parametersOf(const ArtNode& symbol, Attributes* user) {
    ArtParameters parameters;
    for (const ArtNode& child : symbol.children) {
        if (child.tag != u"param")
            continue;
        // Sees the parameters declared before this one, with the user's values already in place.
        // If w is given as 20, a later value of "$w*2" becomes "20*2".
        Attributes declaration(child, parameters);
        const QString name = declaration.text("name");
        const QString own = declaration.text("value");
        declaration.rejectUnread();
        // Asking the user's element for the name also marks it as read there, so a parameter is
        // not rejected as an unknown attribute.
        parameters.insert(name, user ? user->text(name, own) : own);
    }
    return parameters;
}

} // namespace

void SymbolCompiler::declare(ArtNode node) {
    if (node.tag != u"symbol")
        node.fail(QStringLiteral("expected <symbol>, not <%1>").arg(node.tag));
    // Read without parameters, so a "$" in a symbol's name fails.
    const QString name = Attributes(node, {}).text("name");
    if (const auto earlier = sources_.find(name); earlier != sources_.end())
        node.fail(QStringLiteral("%1 is already drawn at %2").arg(name, earlier->second.origin()));
    sources_.emplace(name, std::move(node));
}

const Timeline* SymbolCompiler::symbol(const QString& name) {
    if (const auto known = compiled_.find(name); known != compiled_.end())
        return known->second;
    const auto source = sources_.find(name);
    if (source == sources_.end())
        return nullptr;
    // Without a user, the parameters keep the values of their declarations.
    Attributes attributes(source->second, parametersOf(source->second, nullptr));
    // Taking the name through `text` marks it as read; otherwise rejectUnread would fail on it.
    const Timeline& timeline = compileClip(attributes.text("name"), attributes);
    attributes.rejectUnread();
    // Recorded only after the checks have passed, so a symbol that raised an error is compiled
    // again, and raises again, at the next request.
    return compiled_[name] = &timeline;
}

void SymbolCompiler::verify() {
    for (const auto& [name, source] : sources_)
        symbol(name);
    // Holds the nested clips as well as the symbols, so the classes they name are checked too.
    for (const Timeline& timeline : timelines_)
        timeline.findCode();
}

const Timeline& SymbolCompiler::compileClip(const QString& name, Attributes& attributes) {
    // Nested clips add to `timelines_` while this draft is still in use, and `compiled_` and the
    // layer factories keep addresses from it. Its entries must therefore stay where they are as it
    // grows.
    Draft draft{timelines_.emplace_back(name, attributes.node().origin())};
    addBody(draft, attributes);

    std::vector<Layer>& layers = draft.timeline.layers;
    // Masks are matched once the layers are complete, so a mask may stand before or after the
    // layer that uses it. Only layers of this same clip are searched.
    for (const auto& mask : draft.masks) {
        const QString& maskName = std::get<1>(mask);
        const auto found = std::find_if(layers.begin(), layers.end(),
                                        [&](const Layer& layer) { return layer.name == maskName; });
        if (found == layers.end())
            std::get<2>(mask)->fail(QStringLiteral("there is no mask %1 beside it").arg(maskName));
        layers[std::get<0>(mask)].maskLayer = found - layers.begin();
    }
    // Labels of the base and of the user were appended in turn, so they need sorting. A stable
    // sort keeps those on the same frame in the order they were added.
    std::stable_sort(draft.timeline.labels.begin(), draft.timeline.labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    return draft.timeline;
}

// Compiles the base's body afresh into the user's draft instead of taking it from `compiled_`,
// because each user may give the parameters other values.
void SymbolCompiler::addBase(Draft& draft, const QString& name, Attributes& user) {
    const auto source = sources_.find(name);
    if (source == sources_.end())
        user.node().fail(QStringLiteral("there is no symbol %1").arg(name));
    // `underWay_` lists just the bases being expanded at this moment. Two neighbouring clips may
    // therefore use the same symbol, while one that turns up inside its own expansion fails
    // instead of recursing without end.
    if (underWay_.contains(name))
        user.node().fail(QStringLiteral("%1 contains itself").arg(name));
    underWay_.append(name);
    // Runs on an exception too, so a failed compilation leaves no name behind that would look like
    // a cycle later.
    const auto done = qScopeGuard([this] { underWay_.removeLast(); });

    Attributes attributes(source->second, parametersOf(source->second, &user));
    addBody(draft, attributes);
}

void SymbolCompiler::addBody(Draft& draft, Attributes& attributes) {
    // The base goes first: its class, flags and frame count are then the fallbacks for the
    // attributes below, and its layers come before the ones added here.
    if (attributes.has("symbol"))
        addBase(draft, attributes.text("symbol"), attributes);

    constexpr int mostFrames = 10000;
    Timeline& timeline = draft.timeline;
    timeline.className = attributes.text("class", timeline.className);
    timeline.plays = attributes.flag("play", timeline.plays);
    timeline.takesPointer = attributes.flag("pointer", timeline.takesPointer);
    // Must be settled before the children are read, as their labels, keys and stretches are
    // checked against it.
    if (attributes.has("frames"))
        timeline.frameCount = frameNumber(attributes, "frames", mostFrames);

    // parametersOf has already read the <param> children of a symbol. A <param> in a clip, or a
    // <key> directly in a symbol, is not skipped and fails in compileElement as an unknown
    // element.
    const bool isSymbol = attributes.node().tag == u"symbol";
    for (const ArtNode& node : attributes.node().children) {
        // A clip's keys move it within its parent, which has read them.
        if (node.tag == (isSymbol ? QStringView(u"param") : QStringView(u"key")))
            continue;
        Attributes child(node, attributes.parameters());
        if (node.tag == u"label") {
            timeline.labels.push_back(
                {child.text("name"), frameNumber(child, "frame", timeline.frameCount)});
        } else {
            addLayer(draft, child);
        }
        // Comes after addLayer, which reads the pose, the mask and what the tag itself needs from
        // this same object.
        child.rejectUnread();
    }
}

void SymbolCompiler::addLayer(Draft& draft, Attributes& attributes) {
    const ArtNode& node = attributes.node();
    // The frames of the clip that holds the layer. A nested <clip> has its own count for its
    // children, but its `on` and its keys refer to this one.
    const int frameCount = draft.timeline.frameCount;
    Layer layer{.name = attributes.text("name", QString()),
                .stretches = readStretches(attributes, frameCount)};
    for (const auto& [name, property] : poseAttributes)
        layer.pose.*property = attributes.number(name, layer.pose.*property);
    layer.pose.visible = attributes.flag("visible", true);

    for (const ArtNode& child : node.children) {
        // Any element may have keys. The other children of a <clip> are passed over here, since
        // compileClip reads them below.
        if (child.tag == u"key")
            addKey(layer, {child, attributes.parameters()}, frameCount);
        else if (node.tag != u"clip")
            child.fail(QStringLiteral("<%1> holds no <%2>").arg(node.tag, child.tag));
    }
    // The layer is appended at the end, so the present size will be its index. Nested clips fill
    // drafts of their own and do not shift it.
    if (attributes.has("mask"))
        draft.masks.emplace_back(draft.timeline.layers.size(), attributes.text("mask"), &node);

    if (node.tag == u"clip") {
        // Without `symbol` the clip consists of its own children alone, and its timeline is named
        // MovieClip.
        const QString name = attributes.text("symbol", QStringLiteral("MovieClip"));
        // Compiled once here; each call of the factory makes a new clip from that one timeline,
        // which is held by reference.
        layer.create = [&clip = compileClip(name, attributes)] {
            return MovieClip::instantiate(clip);
        };
    } else {
        layer.create = compileElement(attributes);
    }
    draft.timeline.layers.push_back(std::move(layer));
}

} // namespace tavelin
