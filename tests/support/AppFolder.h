#pragma once

#include "runtime/core/Services.h"
#include "runtime/host/Options.h"
#include "runtime/io/File.h"

namespace tavelin {

/// Makes a copy of the shipped application folder the run's own, so that a test can change it.
class AppFolder {
public:
    explicit AppFolder(const QString& path) : folder_(path) {
        folder_.resolvePath("Data").createDirectory();
        for (const char* name : {"application.xml", "Data/config.xml", "Data/language.xml",
                                 "Data/data.xml", "Data/no-camera.jpg"})
            File::applicationDirectory().resolvePath(name).copyTo(file(name));
        service<Options>().appDir = path;
    }

    File file(const QString& name) const { return folder_.resolvePath(name); }
    void write(const QString& name, const QByteArray& bytes) const { file(name).write(bytes); }
    void replace(const QString& name, const QByteArray& before, const QByteArray& after) const {
        write(name, file(name).read().replace(before, after));
    }
    /// Overrides or adds a setting.
    void set(const QByteArray& name, const QByteArray& value) const {
        replace("Data/config.xml", "</config>",
                "<" + name + ">" + value + "</" + name + "></config>");
    }

private:
    File folder_;
};

} // namespace tavelin
