/*
 * Turns the character classes of a paragraph into embedding levels, and the levels of a line into
 * its visual order. Text with explicit codes first gets levels from a stack of embeddings and
 * isolates, and is then cut into sequences that read on across isolates; other text is one
 * sequence. A sequence goes through the weak, bracket and neutral rules, after which its levels
 * are raised. The work on lines comes later: `resetLineEnd` corrects the levels of a line, and
 * `visualOrder` then reads them.
 */
#include "content/shaping/Bidi.h"

#include <QChar>

#include <algorithm>
#include <numeric>

namespace tavelin {

namespace {

using enum Bidi::Class;
using Class = Bidi::Class;

// The deepest level that explicit codes can open. Letters and numbers may still be raised above
// it, to 126 at most: 125 + 1 or 124 + 2.
constexpr quint8 maxDepth = 125;
// With this many brackets open, one more opening bracket ends the search in its sequence; the
// pairs found until then still count.
constexpr size_t maxOpenBrackets = 63;

bool isIsolateInitiator(Class type) {
    return type == LRI || type == RLI || type == FSI;
}

bool isNeutralOrIsolate(Class type) {
    return type == B || type == S || type == WS || type == ON || isIsolateInitiator(type) ||
           type == PDI;
}

/// Numbers count as right-to-left beside neutrals and inside brackets.
Class strongOf(Class type) {
    if (type == L)
        return L;
    // ON stands for "nothing strong" here. AL needs no case, because `resolveWeak` has turned it
    // into R before this is asked.
    return type == R || type == AN || type == EN ? R : ON;
}

Class directionOf(quint8 level) {
    return level & 1 ? R : L;
}

/// The canonical equivalents of the angle brackets pair with each other.
char32_t canonicalBracket(char32_t code) {
    switch (code) {
    case 0x2329: return 0x3008;
    case 0x232A: return 0x3009;
    default: return code;
    }
}

/// The positions of a whole paragraph, without a table of them.
struct AllPositions {
    size_t count;

    size_t size() const { return count; }
    qsizetype operator[](size_t k) const { return qsizetype(k); }
};

// Two kinds of index occur here: positions in the text, for the members, and places `k` within a
// sequence, for the local types. `classes_` stays as given, because later rules still ask what a
// character was before its type changed.
class Resolver {
public:
    /// `levels` must hold the paragraph's level for each character.
    Resolver(std::span<const Class> classes, std::span<const char32_t> codes, quint8 level,
             std::vector<quint8>& levels)
        : classes_(classes),
          codes_(codes),
          paragraph_(level),
          types_(classes.begin(), classes.end()),
          levels_(levels) {}

    // Good for one call per object, since it raises `levels_` in place and would start a second
    // time from levels already resolved.
    void resolve() {
        // Without explicit codes, the paragraph is one sequence at its own level.
        const bool simple =
            std::ranges::none_of(classes_, [](Class type) { return type == BN || type >= LRE; });
        if (simple) {
            const Class direction = directionOf(paragraph_);
            const AllPositions all{classes_.size()};
            // Both borders of the text take the paragraph's direction, as there is no neighbouring
            // level to compare with.
            resolveTypes(all, types_, paragraph_, direction, direction);
            raiseLevels(all, types_);
            return;
        }

        matching_.assign(classes_.size(), -1);
        // Must come before `resolveExplicit`, which looks up the end of an isolate to decide the
        // direction of an FSI.
        matchIsolates();
        resolveExplicit();
        std::vector<qsizetype> kept;
        kept.reserve(classes_.size());
        for (qsizetype i = 0; i < qsizetype(classes_.size()); ++i) {
            if (!Bidi::isRemoved(classes_[i]))
                kept.push_back(i);
        }
        // The loop below raises `levels_` one sequence after another. Borders are read from this
        // copy, or they would depend on which neighbour was resolved first.
        const std::vector<quint8> embedding = levels_;
        const auto keptIndex = [&](qsizetype position) {
            return std::lower_bound(kept.begin(), kept.end(), position) - kept.begin();
        };
        for (const std::vector<qsizetype>& sequence : isolatingRunSequences(kept)) {
            const quint8 level = embedding[sequence.front()];
            const qsizetype before = keptIndex(sequence.front()) - 1;
            const qsizetype after = keptIndex(sequence.back()) + 1;
            const quint8 levelBefore = before >= 0 ? embedding[kept[before]] : paragraph_;
            // A sequence that ends in an isolate initiator has no closing PDI to go on from. What
            // follows lies inside the isolate, so the paragraph's level is compared instead.
            const quint8 levelAfter =
                isIsolateInitiator(classes_[sequence.back()]) || after >= qsizetype(kept.size())
                    ? paragraph_
                    : embedding[kept[after]];
            // The higher level of the two sides decides a border: a level 0 sequence followed by
            // level 1 ends in R, and the level 1 sequence after it begins in R too.
            resolveSequence(sequence, level, directionOf(std::max(level, levelBefore)),
                            directionOf(std::max(level, levelAfter)));
        }
        // A removed character stands where the character before it stands.
        quint8 previous = paragraph_;
        // Removed characters at the very start have nothing before them and get the paragraph's
        // level.
        for (size_t i = 0; i < classes_.size(); ++i) {
            if (Bidi::isRemoved(classes_[i]))
                levels_[i] = previous;
            else
                previous = levels_[i];
        }
    }

private:
    // One open embedding, override or isolate. The bottom entry of the stack is the paragraph
    // itself and is never popped.
    struct Entry {
        quint8 level;
        // ON when the entry leaves the types alone.
        Class override;
        // Tells the entries that a PDI closes from those that a PDF closes.
        bool isolate;
    };

    // Pairs a PDI with the nearest initiator still open, however deep the nesting. For RLI a LRI b
    // PDI, positions 2 and 4 become partners and position 0 keeps -1.
    void matchIsolates() {
        std::vector<qsizetype> open;
        for (qsizetype i = 0; i < qsizetype(classes_.size()); ++i) {
            if (isIsolateInitiator(classes_[i])) {
                open.push_back(i);
            } else if (classes_[i] == PDI && !open.empty()) {
                matching_[open.back()] = i;
                matching_[i] = open.back();
                open.pop_back();
            } else if (classes_[i] == B) {
                // An isolate does not reach past a paragraph separator, so those still open stay
                // without a partner.
                open.clear();
            }
        }
    }

    /// Whether the text after an isolate initiator up to its end begins right-to-left.
    bool beginsRightToLeft(qsizetype initiator) const {
        const qsizetype end =
            matching_[initiator] < 0 ? qsizetype(classes_.size()) : matching_[initiator];
        for (qsizetype i = initiator + 1; i < end; ++i) {
            const Class type = classes_[i];
            if (type == L)
                return false;
            if (type == R || type == AL)
                return true;
            if (isIsolateInitiator(type)) {
                // A nested isolate without an end swallows the rest, so no letter that counts can
                // follow.
                if (matching_[i] < 0)
                    return false;
                // Goes to the closing PDI, and the loop's increment then steps past it.
                i = matching_[i];
            }
        }
        return false;
    }

    // Walks the text once with a stack of what is open. `validIsolates` equals the number of
    // isolate entries on the stack; the overflow counters hold openers that were not pushed, so
    // that their closing codes pop nothing.
    void resolveExplicit() {
        std::vector<Entry> stack{{paragraph_, ON, false}};
        int overflowIsolates = 0;
        int overflowEmbeddings = 0;
        int validIsolates = 0;
        const auto next = [&](bool rightToLeft) {
            const quint8 level = stack.back().level;
            // The next odd level above for right-to-left, the next even one for left-to-right:
            // from 0 they are 1 and 2, from 1 they are 3 and 2.
            return quint8(rightToLeft ? (level + 1) | 1 : (level + 2) & ~1);
        };
        // An override changes the working type, while `classes_` keeps the original one.
        const auto takeOverride = [&](size_t i) {
            levels_[i] = stack.back().level;
            if (stack.back().override != ON)
                types_[i] = stack.back().override;
        };
        for (size_t i = 0; i < classes_.size(); ++i) {
            switch (const Class type = classes_[i]) {
            case RLE:
            case LRE:
            case RLO:
            case LRO: {
                levels_[i] = stack.back().level;
                const quint8 level = next(type == RLE || type == RLO);
                // After one overflow, deeper openers must fail too, even if their level would fit.
                // At level 124 an LRE would need 126 and overflows; an RLE after it would fit at
                // 125, but is counted as overflow so that the PDFs still match.
                if (level <= maxDepth && overflowIsolates == 0 && overflowEmbeddings == 0)
                    stack.push_back({level, type == RLO ? R : type == LRO ? L : ON, false});
                else if (overflowIsolates == 0)
                    ++overflowEmbeddings;
                break;
            }
            case RLI:
            case LRI:
            case FSI: {
                // The initiator belongs to the text around the isolate, so it takes its level
                // before the push, as the PDI does after the pop. Their equal levels let
                // `isolatingRunSequences` join the two sides.
                takeOverride(i);
                const quint8 level =
                    next(type == RLI || (type == FSI && beginsRightToLeft(qsizetype(i))));
                if (level <= maxDepth && overflowIsolates == 0 && overflowEmbeddings == 0) {
                    ++validIsolates;
                    stack.push_back({level, ON, true});
                } else {
                    ++overflowIsolates;
                }
                break;
            }
            case PDI:
                if (overflowIsolates > 0) {
                    --overflowIsolates;
                } else if (validIsolates > 0) {
                    // Embeddings left open inside the isolate end with it, whether they were
                    // pushed or had overflowed.
                    overflowEmbeddings = 0;
                    // The loop cannot run off the stack, because `validIsolates` above 0 means
                    // that an isolate entry is there.
                    while (!stack.back().isolate)
                        stack.pop_back();
                    stack.pop_back();
                    --validIsolates;
                }
                takeOverride(i);
                break;
            case PDF:
                levels_[i] = stack.back().level;
                // Embeddings inside an overflowed isolate were never counted, so their PDFs must
                // not count either.
                if (overflowIsolates > 0)
                    break;
                if (overflowEmbeddings > 0)
                    --overflowEmbeddings;
                else if (!stack.back().isolate && stack.size() >= 2)
                    stack.pop_back();
                break;
            case B:
                levels_[i] = paragraph_;
                // A paragraph separator closes everything but the bottom entry.
                stack.resize(1);
                overflowIsolates = overflowEmbeddings = validIsolates = 0;
                break;
            case BN: levels_[i] = stack.back().level; break;
            default: takeOverride(i);
            }
        }
    }

    /// Level runs joined across isolates, as positions in the text.
    std::vector<std::vector<qsizetype>>
    isolatingRunSequences(const std::vector<qsizetype>& kept) const {
        // Begin and end of each run as indices into `kept`, whereas `runStartingAt` is looked up
        // by position in the text.
        std::vector<std::pair<size_t, size_t>> runs;
        std::vector<qsizetype> runStartingAt(classes_.size(), -1);
        for (size_t begin = 0; begin < kept.size();) {
            size_t end = begin + 1;
            // This compares embedding levels, so the sequences have to be built before any of them
            // is resolved.
            while (end < kept.size() && levels_[kept[end]] == levels_[kept[begin]])
                ++end;
            runStartingAt[kept[begin]] = qsizetype(runs.size());
            runs.emplace_back(begin, end);
            begin = end;
        }

        std::vector<std::vector<qsizetype>> sequences;
        for (const auto& run : runs) {
            const qsizetype first = kept[run.first];
            // This run is appended to the sequence of its initiator instead of starting one of its
            // own.
            if (classes_[first] == PDI && matching_[first] >= 0)
                continue;
            std::vector<qsizetype>& sequence = sequences.emplace_back();
            for (auto current = run;;) {
                sequence.insert(sequence.end(), kept.begin() + qsizetype(current.first),
                                kept.begin() + qsizetype(current.second));
                const qsizetype last = sequence.back();
                if (!isIsolateInitiator(classes_[last]) || matching_[last] < 0)
                    break;
                // For a LRI b PDI c in a level 0 paragraph the levels are 0 0 2 0 0. The runs are
                // {0, 1}, {2} and {3, 4}, and the sequences {0, 1, 3, 4} and {2}.
                const qsizetype continued = runStartingAt[matching_[last]];
                if (continued < 0)
                    break;
                current = runs[size_t(continued)];
            }
        }
        return sequences;
    }

    // Packs the types of the sequence together, so that the rules see characters as neighbours
    // even with an isolate or removed codes between them in the text.
    void resolveSequence(const std::vector<qsizetype>& sequence, quint8 level, Class sos,
                         Class eos) {
        std::vector<Class> types;
        types.reserve(sequence.size());
        for (const qsizetype position : sequence)
            types.push_back(types_[position]);
        resolveTypes(sequence, types, level, sos, eos);
        raiseLevels(sequence, types);
    }

    template <class Positions>
    void resolveTypes(const Positions& sequence, std::vector<Class>& types, quint8 level, Class sos,
                      Class eos) const {
        // The order matters: the weak rules leave unused separators as ON, and brackets are
        // settled before the neutrals, which then take them as strong neighbours.
        resolveWeak(sequence, types, sos);
        resolveBrackets(sequence, types, sos, directionOf(level));
        resolveNeutral(types, sos, eos, directionOf(level));
    }

    template <class Positions>
    void raiseLevels(const Positions& sequence, const std::vector<Class>& types) {
        quint8* const levels = levels_.data();
        for (size_t k = 0; k < sequence.size(); ++k) {
            // A position belongs to a single sequence, so it is raised once. Left-to-right letters
            // and numbers end on an even level and R on an odd one: at level 1 a number goes to 2,
            // at level 0 R goes to 1 and a number to 2.
            quint8& resolved = levels[size_t(sequence[k])];
            const Class type = types[k];
            if (resolved & 1)
                resolved += type == L || type == EN || type == AN ? 1 : 0;
            else
                resolved += type == R ? 1 : type == AN || type == EN ? 2 : 0;
        }
    }

    template <class Positions>
    void resolveWeak(const Positions& sequence, std::vector<Class>& types, Class sos) const {
        const size_t size = types.size();
        // W1 to W3 in one pass: a mark takes the type before it, a number after Arabic letters
        // is an Arabic number, and Arabic letters are right-to-left.
        Class previous = sos;
        Class strong = sos;
        for (size_t k = 0; k < size; ++k) {
            Class type = types[k];
            if (type == NSM) {
                // Asks for the original class, since a mark after an initiator or a PDI becomes
                // neutral rather than copying its type.
                const Class before = k == 0 ? ON : classes_[size_t(sequence[k - 1])];
                type = k == 0 ? sos : isIsolateInitiator(before) || before == PDI ? ON : previous;
            }
            // Stored before AL becomes R and EN becomes AN, so a mark goes through the same change
            // as its base: AL NSM EN gives R R AN.
            previous = type;
            if (type == L || type == R || type == AL)
                strong = type;
            else if (type == EN && strong == AL)
                type = AN;
            types[k] = type == AL ? R : type;
        }
        // One separator between two numbers of the same kind joins them, so in "1,2" the comma
        // becomes EN; in "1,,2" neither comma does. It needs a pass of its own, as it looks at the
        // final type of the next character.
        for (size_t k = 1; k + 1 < size; ++k) {
            const Class before = types[k - 1];
            if (types[k] == ES && before == EN && types[k + 1] == EN)
                types[k] = EN;
            else if (types[k] == CS && (before == EN || before == AN) && types[k + 1] == before)
                types[k] = before;
        }
        for (size_t begin = 0; begin < size;) {
            if (types[begin] != ET) {
                ++begin;
                continue;
            }
            size_t end = begin;
            while (end < size && types[end] == ET)
                ++end;
            // A whole run of terminators joins a European number on either side, so both signs in
            // "$$12" become EN.
            if ((begin > 0 && types[begin - 1] == EN) || (end < size && types[end] == EN))
                std::fill(types.begin() + qsizetype(begin), types.begin() + qsizetype(end), EN);
            begin = end;
        }
        // Starts again from the border. Separators and terminators that joined no number turn
        // neutral, and a European number after left-to-right text becomes L, so that it stays on
        // the level of that text.
        strong = sos;
        for (Class& type : types) {
            if (type == ES || type == ET || type == CS)
                type = ON;
            else if (type == L || type == R)
                strong = type;
            else if (type == EN && strong == L)
                type = L;
        }
    }

    template <class Positions>
    void resolveBrackets(const Positions& sequence, std::vector<Class>& types, Class sos,
                         Class embedding) const {
        // Without codes no brackets can be found, and `resolveNeutral` treats them like other
        // neutrals.
        if (codes_.empty())
            return;
        // An open bracket is kept as the closing one it waits for, with its place in the sequence.
        std::vector<std::pair<char32_t, size_t>> open;
        std::vector<std::pair<size_t, size_t>> pairs;
        for (size_t k = 0; k < sequence.size(); ++k) {
            const char32_t code = codes_[size_t(sequence[k])];
            // A bracket whose type an override has changed is no longer ON and takes no part.
            if (types[k] != ON || Bidi::bracketOf(code) == Bidi::noBracket)
                continue;
            if (Bidi::isOpeningBracket(code)) {
                if (open.size() == maxOpenBrackets)
                    break;
                open.emplace_back(Bidi::bracketOf(code), k);
                continue;
            }
            for (size_t depth = open.size(); depth-- > 0;) {
                if (open[depth].first == canonicalBracket(code)) {
                    pairs.emplace_back(open[depth].second, k);
                    // Also drops the brackets opened after the matching one: in "([)]" the round
                    // pair is found, and the last bracket has no partner left.
                    open.resize(depth);
                    break;
                }
            }
        }
        // Pairs were found in the order of their closing brackets. Sorted by the opening one, an
        // outer pair is settled before those inside it, which may take it as their context.
        std::ranges::sort(pairs);

        const Class opposite = embedding == L ? R : L;
        for (const auto& [first, last] : pairs) {
            bool embeddingInside = false;
            bool oppositeInside = false;
            for (size_t k = first + 1; k < last; ++k) {
                const Class strong = strongOf(types[k]);
                embeddingInside = embeddingInside || strong == embedding;
                oppositeInside = oppositeInside || strong == opposite;
            }
            // With nothing strong inside, the brackets stay ON for `resolveNeutral`.
            if (!embeddingInside && !oppositeInside)
                continue;
            Class direction = embedding;
            // The embedding direction wins if it occurs inside. Otherwise the text before decides:
            // at level 0, brackets around R become L after an L, but R after an R.
            if (!embeddingInside) {
                Class context = sos;
                for (size_t k = first; k-- > 0;) {
                    if (const Class strong = strongOf(types[k]); strong != ON) {
                        context = strong;
                        break;
                    }
                }
                direction = context == opposite ? opposite : embedding;
            }
            for (const size_t bracket : {first, last}) {
                types[bracket] = direction;
                // Marks after a bracket got its ON in `resolveWeak` and have to follow it to the
                // new direction; by now their original class alone tells them apart.
                for (size_t k = bracket + 1;
                     k < sequence.size() && classes_[size_t(sequence[k])] == NSM; ++k)
                    types[k] = direction;
            }
        }
    }

    // A run of neutrals between equal directions takes that direction, otherwise the embedding's.
    // At level 0, R WS EN makes the space R, as the number counts as R, and the levels become 1 1
    // 2. No neutral is left for `raiseLevels`.
    static void resolveNeutral(std::vector<Class>& types, Class sos, Class eos, Class embedding) {
        const size_t size = types.size();
        for (size_t begin = 0; begin < size;) {
            if (!isNeutralOrIsolate(types[begin])) {
                ++begin;
                continue;
            }
            size_t end = begin;
            while (end < size && isNeutralOrIsolate(types[end]))
                ++end;
            const Class before = begin == 0 ? sos : strongOf(types[begin - 1]);
            const Class after = end == size ? eos : strongOf(types[end]);
            std::fill(types.begin() + qsizetype(begin), types.begin() + qsizetype(end),
                      before == after ? before : embedding);
            begin = end;
        }
    }

    std::span<const Class> classes_;
    std::span<const char32_t> codes_;
    quint8 paragraph_;
    // Begins as a copy of `classes_` and receives the overrides; without explicit codes it is
    // resolved in place.
    std::vector<Class> types_;
    // The caller's vector, which holds the embedding levels first and the resolved ones at the
    // end.
    std::vector<quint8>& levels_;
    /// The partner of an isolate initiator or of its closing PDI, or -1; empty without explicit
    /// codes.
    std::vector<qsizetype> matching_;
};

} // namespace

// Mapped by name rather than cast, because the order of `Class` carries meaning: `isRemoved` and
// the tests for explicit codes compare ranges of it.
Bidi::Class Bidi::classOf(char32_t code) {
    switch (QChar::direction(code)) {
    case QChar::DirL: return L;
    case QChar::DirR: return R;
    case QChar::DirAL: return AL;
    case QChar::DirEN: return EN;
    case QChar::DirES: return ES;
    case QChar::DirET: return ET;
    case QChar::DirAN: return AN;
    case QChar::DirCS: return CS;
    case QChar::DirNSM: return NSM;
    case QChar::DirBN: return BN;
    case QChar::DirB: return B;
    case QChar::DirS: return S;
    case QChar::DirWS: return WS;
    case QChar::DirON: return ON;
    case QChar::DirLRE: return LRE;
    case QChar::DirLRO: return LRO;
    case QChar::DirRLE: return RLE;
    case QChar::DirRLO: return RLO;
    case QChar::DirPDF: return PDF;
    case QChar::DirLRI: return LRI;
    case QChar::DirRLI: return RLI;
    case QChar::DirFSI: return FSI;
    case QChar::DirPDI: return PDI;
    }
    return ON;
}

bool Bidi::isOpeningBracket(char32_t code) {
    // The category alone would let in low quotation marks such as U+201A, which have no mirror
    // image.
    return QChar::category(code) == QChar::Punctuation_Open && QChar::hasMirrored(code);
}

char32_t Bidi::bracketOf(char32_t code) {
    if (!QChar::hasMirrored(code))
        return noBracket;
    switch (QChar::category(code)) {
    // Both sides end in the same code: "(" and ")" give ")", while U+2329 is mirrored to U+232A
    // and gives U+3009, so it also pairs with U+3009.
    case QChar::Punctuation_Open: return canonicalBracket(QChar::mirroredChar(code));
    case QChar::Punctuation_Close: return canonicalBracket(code);
    default: return noBracket;
    }
}

std::vector<quint8> Bidi::levels(std::span<const Class> classes, std::span<const char32_t> codes,
                                 quint8 paragraphLevel) {
    std::vector<quint8> result;
    levels(classes, codes, paragraphLevel, result);
    return result;
}

// `codes`, unless empty, must be as long as `classes`, since both are read at the same positions.
void Bidi::levels(std::span<const Class> classes, std::span<const char32_t> codes,
                  quint8 paragraphLevel, std::vector<quint8>& levels) {
    levels.assign(classes.size(), paragraphLevel);
    // Without numbers, left-to-right letters or explicit marks, all of a right-to-left paragraph
    // stays at its level.
    const bool plain = paragraphLevel == 1 && std::ranges::none_of(classes, [](Class type) {
                           return type == L || type == EN || type == AN || type >= LRE;
                       });
    if (!plain)
        Resolver(classes, codes, paragraphLevel, levels).resolve();
}

// Counts isolates instead of pairing them. An initiator without a PDI therefore hides all letters
// after it, and a PDI without an initiator is ignored. For RLI R PDI L the result is 0.
quint8 Bidi::firstStrongLevel(std::span<const Class> classes) {
    int isolates = 0;
    for (const Class type : classes) {
        if (isIsolateInitiator(type))
            ++isolates;
        else if (type == PDI && isolates > 0)
            --isolates;
        else if (type == B)
            break;
        else if (isolates == 0 && (type == L || type == R || type == AL))
            return type == L ? 0 : 1;
    }
    return 0;
}

// Walks backwards, so that it knows at a white space whether only such characters follow. A space
// after R at the end of a line may have level 1 from the text that went on; in a level 0 paragraph
// it returns to 0. This has to precede `visualOrder`.
void Bidi::resetLineEnd(std::span<const Class> classes, std::span<quint8> levels,
                        quint8 paragraphLevel) {
    const auto resets = [](Class type) {
        return type == WS || isIsolateInitiator(type) || type == PDI || isRemoved(type);
    };
    bool trailing = true;
    for (size_t i = classes.size(); i-- > 0;) {
        if (classes[i] == S || classes[i] == B) {
            levels[i] = paragraphLevel;
            // White space before a separator is reset just as at the end of the line.
            trailing = true;
        } else if (trailing && resets(classes[i])) {
            levels[i] = paragraphLevel;
        } else {
            trailing = false;
        }
    }
}

// Reverses stretches from the highest level down to the lowest odd one. Levels 1 2 2 1 give 0 2 1
// 3 after level 2, and 3 1 2 0 after level 1.
std::vector<qsizetype> Bidi::visualOrder(std::span<const quint8> levels) {
    std::vector<qsizetype> result(levels.size());
    std::iota(result.begin(), result.end(), 0);
    const std::span<qsizetype> order = result;
    quint8 highest = 0;
    // 127 lies above any level that `levels` gives, so a line without odd levels skips the loop
    // and keeps its order.
    quint8 lowestOdd = maxDepth + 2;
    for (const quint8 level : levels) {
        highest = std::max(highest, level);
        if (level & 1)
            lowestOdd = std::min(lowestOdd, level);
    }
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t begin = 0; begin < order.size();) {
            // Levels are looked up through the current order. Earlier reversals stayed within
            // stretches of higher levels, so the stretches of this level are still unbroken.
            if (levels[size_t(order[begin])] < level) {
                ++begin;
                continue;
            }
            size_t end = begin;
            while (end < order.size() && levels[size_t(order[end])] >= level)
                ++end;
            std::reverse(order.begin() + qsizetype(begin), order.begin() + qsizetype(end));
            begin = end;
        }
    }
    return result;
}

} // namespace tavelin
