#pragma once

#include <QtGlobal>

#include <random>

namespace tavelin {

/// How often a random test repeats: briefly in CI, and at length under scripts/soak.
inline int repeats(int briefly, int atLength) {
    return qEnvironmentVariableIsSet("TAVELIN_SOAK") ? atLength : briefly;
}

/// Random numbers that are the same in every run; TAVELIN_SEED chooses others.
class Dice {
public:
    explicit Dice(int stream)
        : engine_(qEnvironmentVariableIntValue("TAVELIN_SEED") * 1000 + stream) {}

    /// From 0 up to `limit`, which is left out.
    int below(qsizetype limit) { return int(engine_() % limit); }
    template <class Container>
    auto oneOf(const Container& choices) {
        return choices[below(std::ssize(choices))];
    }

private:
    std::mt19937 engine_;
};

} // namespace tavelin
