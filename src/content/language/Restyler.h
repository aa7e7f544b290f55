#pragma once

#include "content/language/WeakObjectMap.h"

#include <QHash>

#include <vector>

namespace tavelin {

class DisplayObject;
class TextField;

/// Gives clips and text fields the looks of one language, each of them once.
class Restyler {
public:
    struct FontSwitch {
        /// In lower case.
        QString fromName;
        /// "true", "false", or "null" for a format that leaves it open.
        QString fromBold;
        QString toName;
        bool toBold = false;
    };

    struct Looks {
        /// By the clip's name.
        QHash<QString, int> frames;
        /// The last one that fits wins.
        std::vector<FontSwitch> fonts;
        bool isArabic = false;
    };

    /// Everything is due again.
    void setLooks(Looks looks);

    /// Restyles a field, or a clip and what is in it.
    void restyle(const Ref<DisplayObject>& object);
    /// Sends Event::ADDED from every container and field below, parents first.
    void announceDescendants(const Ref<DisplayObject>& container);

private:
    void restyleField(TextField& field);

    Looks looks_;
    WeakObjectMap<bool> restyled_;
    /// A walk is about to go through this one's children anyway.
    const DisplayObject* announced_ = nullptr;
};

} // namespace tavelin
