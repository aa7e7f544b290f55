#pragma once

#include <QString>

namespace tavelin {

class URLCorrector {
public:
    /// Without leading and trailing blanks, and with slashes for backslashes.
    static QString correct(QString url);
};

} // namespace tavelin
