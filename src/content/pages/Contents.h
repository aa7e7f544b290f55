#pragma once

#include "content/language/Language.h"
#include "content/pages/Config.h"
#include "content/pages/ContentsEvent.h"
#include "content/pages/PageData.h"
#include "content/pages/SoundSlots.h"
#include "runtime/core/Callback.h"

#include <QStringList>

namespace tavelin {

struct ContentsOptions {
    /// Called once the pages are in, before `setUp` returns.
    Callback<> OnLoaded;
    bool supportsMultiLanguage = false;
    /// With languages on, the language restyles what is on `stage`.
    bool autoConvertFontsAndContentTextsByLanguage = true;
    Ref<Stage> stage;
    bool loadConfigFile = false;
};

/// The registry of what the three data files hold: settings, language and pages.
class Contents {
public:
    static inline const QString homeID = "home";
    static inline const QString developer_static_page = "developer_static_page";
    static inline const QString dataFile = "Data/data.xml";
    static constexpr quint32 id_music = SoundSlots::MusicID;
    static constexpr quint32 id_music2 = SoundSlots::MusicID2;
    static constexpr quint32 id_soundEffects = SoundSlots::EffectsID;

    /// Reads the files. One that is missing or not well formed raises a RuntimeError with its name,
    /// line and reason.
    static void setUp(const ContentsOptions& options = {});
    static bool isReady();
    /// Sends a ContentsEvent after the first reading of the pages.
    static ContentEventDispatcher& eventDispatcher();

    /// Both raise a RuntimeError while there is none, that is before `setUp`.
    static Config& config();
    static Language& lang();
    static bool hasLang();
    static void setLang(Ref<Language> language);

    static QString& langFile();
    static bool langEnabled();
    static bool autoLangUpdate();
    static bool hasThisLanguage(const QString& languageID);
    /// Raises a TextMessage while languages are off.
    static void changeLanguage(const QString& languageID);

    /// A copy of the page in which every value that is a text id has become its text. An empty page
    /// for an unknown or blocked id.
    static PageData getPage(const QString& pageID, bool dontUseLanguage = false);
    static PageData homePage() { return getPage(homeID); }
    static LinkData homeLink();

    /// Takes the place of a page with the same id.
    static void addSinglePageData(const PageData& pageData);
    /// The same for each of a row of <page> elements.
    static void addMoreData(const QString& morePageDataOnXML);
    static QString exportAll();
    /// On a device that is abroad, hides these pages and the links to them.
    static void activateSanctionForThesePages(const QStringList& sanctiondPageIdList);
};

} // namespace tavelin
