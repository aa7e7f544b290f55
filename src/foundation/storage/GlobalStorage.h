#pragma once

#include "foundation/json/JSONParser.h"
#include "runtime/io/FailedWrite.h"

#include <QVariant>

namespace tavelin {

/// The application's lasting values under text ids. Ids and short texts are ciphered with the
/// device identifier; long texts lie plain in a second store. "None" is an invalid QVariant, and a
/// null QString is saved as none.
class GlobalStorage {
public:
    static constexpr qsizetype maxLengthForEncryptableStrings = 200;

    /// With `flush`, this value and every earlier one is on the disk when the call returns true.
    /// False means that the write failed: the old files are whole, `load` gives the value all the
    /// same, and the write is tried again at the next save, at deactivation and at exit.
    static bool save(const QString& id, const QVariant& value, bool flush = true);
    static QVariant load(const QString& id);
    /// Saves the text that `utf8` holds, as `save` does; a long one is not made a QString on the
    /// way, which for a member's archive is much of the cost.
    static bool saveText(const QString& id, const QByteArray& utf8);

    /// Saves a record or typed list as it is now, in structured form.
    template <class T>
    static bool saveObject(const QString& id, const T& object, bool flush = true) {
        return save(id, JSONParser::parse(JSONParser::stringify(object)), flush);
    }
    /// Fills `catcher` from a saved object or JSON text and gives its address; null, with `catcher`
    /// untouched, when nothing is stored. Raises a RuntimeError for a text that is not JSON.
    template <class T>
    static T* loadObject(const QString& id, T& catcher) {
        const QVariant value = loadForObject(id);
        if (!value.isValid())
            return nullptr;
        if (value.typeId() == QMetaType::QString)
            JSONParser::parse(value.toString(), catcher);
        else
            JSONParser::parsParams(value, catcher);
        return &catcher;
    }
    /// The values of the stored JSON text as whole numbers; none for nothing or the empty text.
    static std::optional<std::vector<quint32>> loadObject2(const QString& id);

    /// What a failed `saveApart` leaves on the disk.
    enum class IfUnwritten {
        /// The value saved before, until a later write succeeds.
        KeepOlder,
        /// Nothing: an older value would stand for this one.
        RemoveOlder,
    };
    /// For a value that changes often: kept in a store file of its own, with its copy and the
    /// same ciphering, so that writing it costs what the value costs, whatever the other ids hold.
    /// `load` does not see it. True when it is on the disk; after false it is tried again with the
    /// next write, at deactivation and at exit.
    static bool saveApart(const QString& id, const QVariant& value,
                          IfUnwritten ifUnwritten = IfUnwritten::KeepOlder);
    /// None when nothing is kept apart under that id.
    static QVariant loadApart(const QString& id);
    /// True when nothing is left under that id on the disk.
    static bool removeApart(const QString& id);

    /// These two change the first store only: a long text, and a value of this run, stay readable.
    static void Delete(const QString& id);
    static void Clear(const QString& id);

    /// True when values of earlier runs are gone: a store file was damaged and so was its copy, or
    /// the identifier that keys them had to be made anew while they held entries. A value kept
    /// apart counts once it has been asked for.
    static bool hasLostData();

    /// Why the last write to the disk failed; empty when it did not.
    static FailedWrite writeError();

private:
    static QVariant loadForObject(const QString& id);
};

} // namespace tavelin
