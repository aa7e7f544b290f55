#include "content/pages/Contents.h"

#include "content/pages/SanctionControl.h"
#include "content/pages/TextFile.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Xml.h"

#include <algorithm>

namespace tavelin {

namespace {

struct Registry {
    std::optional<Config> config;
    Ref<Language> lang;
    ContentEventDispatcher eventDispatcher;
    QString langFile = "Data/language.xml";
    bool langEnabled = false;
    bool autoLangUpdate = false;
    Weak<Stage> stage;

    std::vector<PageData> pages;
    bool pagesRead = false;
    bool announced = false;
    /// The pages file asks to be read again at every lookup.
    bool debug = false;
    QStringList blocked;

    void readLanguageAndPages() {
        if (langEnabled)
            lang->setUp(langFile, autoLangUpdate ? stage.lock() : nullptr);

        const QDomDocument document = TextFile::loadDataFile(Contents::dataFile);
        debug = !document.documentElement().firstChildElement("debug").isNull();
        pages.clear();
        for (const QDomElement& page : Xml::children(document.documentElement(), "page"))
            pages.emplace_back(page);
        pagesRead = true;
    }

    auto find(const QString& id) {
        return std::find_if(pages.begin(), pages.end(),
                            [&](const PageData& page) { return page.id == id; });
    }
};

Registry& registry() {
    return service<Registry>();
}

void translate(PageData& page, const SmartObject& texts) {
    for (QString* value : {&page.musicURL, &page.imageTarget, &page.title, &page.content})
        *value = texts.translate(*value);
    for (std::vector<LinkData>* group : {&page.links1, &page.links2}) {
        for (LinkData& link : *group) {
            link.name = texts.translate(link.name);
            link.id = texts.translate(link.id);
        }
    }
    for (ImageData& image : page.images)
        image.text = texts.translate(image.text);
}

} // namespace

void Contents::setUp(const ContentsOptions& options) {
    Registry& state = registry();
    state.config.emplace();
    if (options.loadConfigFile)
        state.config->load("Data/config.xml");
    state.lang = make<Language>();
    state.langEnabled = options.supportsMultiLanguage;
    state.autoLangUpdate = state.langEnabled && options.autoConvertFontsAndContentTextsByLanguage;
    state.stage = options.stage;
    state.readLanguageAndPages();

    options.OnLoaded();
    if (!std::exchange(state.announced, true))
        state.eventDispatcher.dispatchEvent(ContentsEvent());
}

bool Contents::isReady() {
    return registry().pagesRead;
}

ContentEventDispatcher& Contents::eventDispatcher() {
    return registry().eventDispatcher;
}

Config& Contents::config() {
    return required(registry().config, "The configuration");
}

Language& Contents::lang() {
    return *registry().lang;
}

bool Contents::hasLang() {
    return bool(registry().lang);
}

void Contents::setLang(Ref<Language> language) {
    registry().lang = std::move(language);
}

QString& Contents::langFile() {
    return registry().langFile;
}

bool Contents::langEnabled() {
    return registry().langEnabled;
}

bool Contents::autoLangUpdate() {
    return registry().autoLangUpdate;
}

bool Contents::hasThisLanguage(const QString& languageID) {
    return langEnabled() && lang().hasThisLangID(languageID);
}

void Contents::changeLanguage(const QString& languageID) {
    if (!langEnabled())
        throw TextMessage("Lanuage is not enabled yet.");
    Log::debug("languageID  : " + languageID);
    lang().changeLanguage(languageID);
}

PageData Contents::getPage(const QString& pageID, bool dontUseLanguage) {
    Registry& state = registry();
    if (state.blocked.contains(pageID)) {
        Log::debug("This user cannot see this page!!!!!!!!!!!!!!");
        return {};
    }
    if (!state.pagesRead) {
        Log::debug("You have to set Contents first");
        return {};
    }
    if (state.debug) {
        Log::debug("Debug mode. Warning: Debug mode will remove all pages that added dynamicaly "
                   "like News nad webGalleries!");
        state.readLanguageAndPages();
    }

    const auto found = state.find(pageID);
    PageData page = found == state.pages.end() ? PageData() : found->clone();
    if (state.langEnabled && !dontUseLanguage)
        translate(page, state.lang->t);
    const auto isBlocked = [&](const LinkData& link) { return state.blocked.contains(link.id); };
    std::erase_if(page.links1, isBlocked);
    std::erase_if(page.links2, isBlocked);
    return page;
}

LinkData Contents::homeLink() {
    return LinkData().createLinkFor(homeID, nullptr, 0);
}

void Contents::addSinglePageData(const PageData& pageData) {
    Registry& state = registry();
    if (const auto earlier = state.find(pageData.id); earlier != state.pages.end())
        state.pages.erase(earlier);
    state.pages.push_back(pageData);
}

void Contents::addMoreData(const QString& morePageDataOnXML) {
    const QDomDocument document = Xml::parse("<app>" + morePageDataOnXML + "</app>");
    for (const QDomElement& page : Xml::children(document.documentElement(), "page"))
        addSinglePageData(PageData(page));
}

QString Contents::exportAll() {
    QString text;
    for (const PageData& page : registry().pages)
        text += page.exportXml() + '\n';
    return text;
}

void Contents::activateSanctionForThesePages(const QStringList& sanctiondPageIdList) {
    if (SanctionControl::isForeign())
        registry().blocked = sanctiondPageIdList;
}

} // namespace tavelin
