/*
 * Checks ids within the one list it is given, so a row and a column may share an id.
 */
#include "screens/table/TableTitleValue.h"

#include "runtime/core/Errors.h"

namespace tavelin {

void TableTitleValue::add(std::vector<TitleVal>& titles, const TitleVal& title) {
    for (const TitleVal& known : titles) {
        if (known.ID == title.ID)
            throw TextMessage(QStringLiteral("Current ID %1is duplicated").arg(title.ID));
    }
    titles.push_back(title);
}

} // namespace tavelin
