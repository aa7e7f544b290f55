/*
 * Registers a GStreamer device provider inside the process that offers a single camera, whose
 * pictures come from a pipeline description the test can change. Both plugging in and unplugging
 * act just once, on the first call before GStreamer is initialised, because they first rank down
 * the providers already known.
 */
#include "TestCamera.h"

#include <gst/gst.h>

namespace tavelin {

namespace {

// Device lookups filter by this class, so the provider and its device both have to carry it.
constexpr auto deviceKind = "Video/Source";

std::string& source() {
    static std::string description;
    return description;
}

void initDeviceClass(gpointer deviceClass, gpointer) {
    // The description is read when the device is opened, so a change made by setSource counts from
    // the next opening on. The bin gets ghost pads for its unlinked ends, by which it can be
    // connected.
    GST_DEVICE_CLASS(deviceClass)->create_element = [](GstDevice*, const gchar*) {
        return gst_parse_bin_from_description(source().c_str(), true, nullptr);
    };
}

gboolean offerDevice(GstDeviceProvider* provider) {
    // A type name can be registered once in a process, while a provider may be started again, so
    // the type is kept.
    static const GType type =
        g_type_register_static_simple(GST_TYPE_DEVICE, "TestCamera", sizeof(GstDeviceClass),
                                      initDeviceClass, sizeof(GstDevice), nullptr, {});
    GstCaps* caps =
        gst_caps_from_string("video/x-raw,format=YUY2,width=320,height=240,framerate=10/1");
    GstStructure* properties = gst_structure_from_string("test,device.path=test", nullptr);
    gst_device_provider_device_add(
        provider,
        GST_DEVICE(g_object_new(type, "display-name", "Test camera", "device-class", deviceKind,
                                "caps", caps, "properties", properties, nullptr)));
    // The device holds its own reference to the caps and its own copy of the properties, so both
    // are released here.
    gst_structure_free(properties);
    gst_caps_unref(caps);
    return true;
}

void initProviderClass(gpointer providerClass, gpointer) {
    GstDeviceProviderClass* provider = GST_DEVICE_PROVIDER_CLASS(providerClass);
    provider->start = offerDevice;
    provider->stop = [](GstDeviceProvider*) {};
    gst_device_provider_class_set_static_metadata(provider, "Test camera", deviceKind,
                                                  "Generated pictures", "Tavelin");
}

} // namespace

void TestCamera::unplugAll() {
    if (gst_is_initialized())
        return;
    gst_init(nullptr, nullptr);
    // The machine's own devices stay out of the tests. Looking for Vulkan ones also leaks.
    GList* others = gst_device_provider_factory_list_get_device_providers(GST_RANK_NONE);
    // Lookups pass over providers of rank none. The list is made before the test's own provider is
    // registered, which thus keeps its rank.
    for (const GList* other = others; other; other = other->next)
        gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(other->data), GST_RANK_NONE);
    gst_plugin_feature_list_free(others);
}

void TestCamera::plugIn() {
    // Has to be asked before unplugAll, which initialises GStreamer itself. After an earlier
    // unplugAll, no camera is added any more.
    if (gst_is_initialized())
        return;
    unplugAll();
    gst_device_provider_register(
        nullptr, "testcamera", GST_RANK_PRIMARY,
        g_type_register_static_simple(GST_TYPE_DEVICE_PROVIDER, "TestCameraProvider",
                                      sizeof(GstDeviceProviderClass), initProviderClass,
                                      sizeof(GstDeviceProvider), nullptr, {}));
}

void TestCamera::setSource(std::string description) {
    source() = std::move(description);
}

} // namespace tavelin
