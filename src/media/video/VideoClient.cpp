/*
 * Logs the value as JSON before it calls the function, so the entry comes first.
 */
#include "media/video/VideoClient.h"

#include "foundation/json/JSONParser.h"
#include "runtime/core/Log.h"

namespace tavelin {

void VideoClient::pass(const QString& name, const Function& function, const QVariant& value) {
    Log::debug(name + " : " + JSONParser::stringify(value));
    function(value);
}

} // namespace tavelin
