#pragma once

#include "runtime/core/Errors.h"
#include "survey/rest/RestServiceCaller.h"

namespace tavelin {

/// A caller whose replies fill `data`: a record, a typed list, a date or a file's bytes.
template <class Data>
class CallerOf : public RestServiceCaller {
public:
    /// Filled in place by every reply.
    Data data;

    Data& requestedData() { return data; }

protected:
    CallerOf(const QString& endpoint, Data record, const OfflineOptions& options = {},
             HttpMethod method = HttpMethod::Post)
        : RestServiceCaller(endpoint,
                            std::is_same_v<Data, QByteArray> ? Replies::Bytes : Replies::Text,
                            options, method),
          data(std::move(record)) {
        if constexpr (std::is_convertible_v<Data, Ref<Record>>) {
            if (!data)
                throw TextMessage("Dont pass null value as RequestedData");
        }
    }

    Ref<RestFullJSONParser> read(const QByteArray& reply) override {
        return make<RestFullJSONParser>(reply, data);
    }
};

} // namespace tavelin
