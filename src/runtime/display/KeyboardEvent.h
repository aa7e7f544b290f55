#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

/// A key, sent on the Application before an open editor or the system sees it. Preventing the
/// default withholds it from both.
class KeyboardEvent : public Event {
public:
    static constexpr EventType KEY_DOWN = "keyDown";
    static constexpr EventType KEY_UP = "keyUp";

    // A letter's or digit's code is its upper-case ASCII code; any other key has 0.
    static constexpr int BACKSPACE = 8;
    static constexpr int ENTER = 13;
    static constexpr int SPACE = 32;
    static constexpr int PAGE_UP = 33;
    /// The soft keyboard's action key.
    static constexpr int ACTION = 16777230;
    static constexpr int BACK = 16777238;

    KeyboardEvent(EventType type, int keyCode, bool editorIsOpen = false)
        : Event(type), keyCode(keyCode), editorIsOpen(editorIsOpen) {}

    /// The device's back key, or the desktop's key that stands for it.
    bool isBack() const { return keyCode == BACK || keyCode == PAGE_UP; }

    int keyCode;
    /// A native text editor holds the focus and is next to get the key.
    bool editorIsOpen;
};

} // namespace tavelin
