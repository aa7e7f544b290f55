/*
 * Turns the overridden notifications of a stream client into replaceable functions. A stream calls
 * an override, which hands its name, the matching function and the value to pass(). An owner such
 * as VideoClass assigns just the functions it needs.
 */
#pragma once

#include "runtime/core/Callback.h"
#include "runtime/device/VideoOutput.h"

namespace tavelin {

/// Logs each notification of a stream and passes it to the function of the same name, when set.
class VideoClient final : public VideoStreamClient {
public:
    using Function = Callback<const QVariant&>;

    // A notification that comes without a value is passed on with an invalid QVariant.
    void onCuePoint(const QVariant& value = {}) override { pass("onCuePoint", OnCuePoint, value); }
    void onImageData(const QVariant& value = {}) override {
        pass("onImageData", OnImageData, value);
    }
    void onMetaData(const QVariant& value = {}) override { pass("onMetaData", OnMetaData, value); }
    void onPlayStatus(const QVariant& value = {}) override {
        pass("onPlayStatus", OnPlayStatus, value);
    }
    void onSeekPoint(const QVariant& value = {}) override {
        pass("onSeekPoint", OnSeekPoint, value);
    }
    void onTextData(const QVariant& value = {}) override { pass("onTextData", OnTextData, value); }
    void onXMPData(const QVariant& value = {}) override { pass("onXMPData", OnXMPData, value); }

    // These are read at each notification, so a function assigned later takes effect from the next
    // one.
    Function OnCuePoint;
    Function OnImageData;
    Function OnMetaData;
    Function OnPlayStatus;
    Function OnSeekPoint;
    Function OnTextData;
    Function OnXMPData;

private:
    static void pass(const QString& name, const Function& function, const QVariant& value);
};

} // namespace tavelin
