#pragma once

#include <QRectF>
#include <QString>

#include <map>
#include <optional>
#include <variant>

namespace tavelin {

/// The settings: the declared members, and whatever else the settings file names. Anyone may change
/// one at run time; nothing is saved.
class Config {
public:
    using Value = std::variant<double, bool, QString>;

    Config();

    /// Applies the file at that path of the application folder; see `TextFile::loadDataFile`. A
    /// setting whose name ends in "_key" or "_code" is a secret: it stays text and is not logged.
    void load(const QString& configURLFile);

    /// The survey server's base address.
    QString domain;
    QString wsdl;
    double maximomStageWidth = 0;
    double maximomStageHeight = 0;
    /// The question views log their records.
    bool debug1 = false;
    bool debug2 = false;
    bool debug3 = false;
    bool debug4 = false;
    double debugStageHeight = 0;
    double debugStageWidth = 0;
    double internal_menu_height_top = 0;
    double internal_menu_height_bottom = 0;
    double internal_menu_width_left = 0;
    double internal_menu_width_right = 0;
    /// Also leaves the version check out.
    bool skipAnimations = false;
    /// When the file gives none, "version" below `domain`.
    QString version_controll_url;
    bool createDownLoadLink = true;
    bool activateURLCaller = false;

    /// The setting of that name, declared or not; none when there is no such setting.
    std::optional<Value> value(const QString& name) const;
    /// The same, converted as an element of the file would be for a setting of that type.
    std::optional<double> number(const QString& name) const;
    std::optional<QString> text(const QString& name) const;
    /// False for an absent setting and for the number 0.
    bool flag(const QString& name) const;
    /// A declared setting keeps its type.
    void set(const QString& name, const Value& value);

    QRectF stageRect() const { return stageRect_; }
    void setStageRect(const QRectF& rect);
    /// The authored stage; the first value with a width holds for the run.
    QRectF stageOrgRect() const { return stageOrgRect_; }
    void setStageOrgRect(const QRectF& rect);
    /// At the origin, with the size by which the screen exceeds the authored stage.
    QRectF deltaStageRect() const;
    /// The screen in the authored stage's units.
    QRectF stageMovedRect() const;
    /// The screen less the margins: where pages lay themselves out.
    QRectF pageRect() const;

private:
    void apply(const QString& name, const QString& text);

    std::map<QString, Value> extras_;
    QRectF stageRect_;
    QRectF stageOrgRect_;
};

} // namespace tavelin
