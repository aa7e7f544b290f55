#pragma once

#include "screens/questions/PictureOverlay.h"
#include "survey/callers/FilesBinaryData.h"
#include "survey/records/TodoFormViewModel.h"

namespace tavelin {

/// The todo's map, with pinch zoom. It keeps asking for the map while it is on the stage. For a
/// todo that has none it does not slide in, and says so.
class MapAndLocations final : public PictureOverlay {
public:
    MapAndLocations();

    void setUp(const Ref<TodoFormViewModel>& todo);
    /// With `instanceShow` it is there at once. Without a map, a notice says that there is none.
    void show2(bool instanceShow = false);

private:
    void showMap();

    Ref<FilesBinaryData> service_map_;
    bool hasMap_ = false;
};

} // namespace tavelin
