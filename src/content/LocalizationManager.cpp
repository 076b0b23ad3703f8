/*
 * Builds the list of languages from the game database and answers text lookups in the current one.
 * Each language first gets the texts of its cached file, and onDownloadCompleted loads them again
 * when a newer file has ended its download. GetValue keeps the texts it has found in
 * _languageValues, which belongs to the current language and is emptied when ChangeLanguage picks
 * another.
 */
#include "content/LocalizationManager.h"

#include "content/DataManager.h"
#include "content/DownloadEngine.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/Util.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

G_ACCESSOR(Localization, LocalizationManager);

void LocalizationManager::PreInit() {
    InitializeAfter(G::Download(), G::GameDB(), G::Data());
    G::Download()->OnDownloadCompleted.Subscribe(this, &LocalizationManager::onDownloadCompleted);
    AbstractEngine::PreInit();
}

void LocalizationManager::InitializeEngine() {
    CDebug::Log("Try to initialize LocalizationManager...");
    if (!CanInitialize()) return;
    createLanguages();
    CDebug::Log("LocalizationManager Initialized...");
    AbstractEngine::InitializeEngine();
}

// Falls back to the key itself when there is no current language or no such item. That result
// isn't stored, so the key is looked up again next time and gets its text once the file is loaded.
std::string LocalizationManager::GetValue(const std::string& key) {
    if (const auto cached = _languageValues.find(key); cached != _languageValues.end()) return cached->second;
    const LanguageItem* item = _currentLanguage ? _currentLanguage->Find(key) : nullptr;
    return item ? _languageValues[key] = item->Value : key;
}

void LocalizationManager::ChangeLanguage(const std::string& code) {
    Language* language = GetLanguageByCode(code);
    CDebug::Log("ChangeLanguage({}) : {}", code, language);
    // An unknown code leaves the language, the setting and the stored texts as they were.
    if (!language) return;
    _currentLanguage = language;
    G::Data()->ConfigData.Lang = code;
    // Emptied before the event, so that listeners calling GetValue get texts of the new language.
    _languageValues.clear();
    OnLanguageChanged.Raise(language);
}

// Compares the resource name exactly, unlike onDownloadCompleted, which ignores case.
Language* LocalizationManager::GetLanguage(const std::string& resName) const {
    const auto found = std::ranges::find(Languages(), resName, &Language::ResourceName);
    return found == Languages().end() ? nullptr : *found;
}

void LocalizationManager::createLanguages() {
    // Points to an element of the list that is emptied next. If no row matches the configured
    // language it stays null, and GetValue then returns the keys it has no stored text for.
    _currentLanguage = nullptr;
    _languages.Clear();
    for (const LanguageDB& row : G::GameDB()->DB()->Languages) {
        // The language keeps the row's address, so the database's rows must stay in place as long
        // as it exists.
        Language* language = _languages.Emplace(row.Code, &row);
        downloadResource(language);
        if (Strings::EqualsIgnoreCase(row.Code, G::Data()->ConfigData.Lang)) _currentLanguage = language;
    }
    // The arguments below are built before the log call, so this saves joining the whole list when
    // logging is off.
    if (!CDebug::IsEnabled()) return;
    CDebug::Log("LanguageList[{}, CurrentLanguage : {}] #######################################\n{}\n",
                Languages().size(), _currentLanguage, Strings::Join(Util::ToStringArray(Languages()), "\n"));
}

// A language whose file is not listed or not readable goes without texts; the game must start all the same.
void LocalizationManager::downloadResource(Language* language) {
    CDebug::Log("downloadResource : {}", language);
    const ResourceFile* res = G::GameDB()->GetResource(language->ResourceName());
    // The name is tested first because generateTargetPath throws for one that leads out of the
    // cache.
    if (!res || !Files::IsSafeName(res->FileName)) {
        return Log::Error("Resource '{}' not found!!!", language->ResourceName());
    }
    // A stale copy serves until the new one is there.
    loadLanguage(language, DownloadEngine::generateTargetPath(res));
    if (G::Download()->AddDownloadObjectFromResource(res)) G::Download()->StartDownload();
}

// A malformed file throws before SetData is reached, so the language keeps its earlier texts. A
// missing or empty one gives null, which removes them.
void LocalizationManager::loadLanguage(Language* language, const Path& file) {
    try {
        language->SetData(DownloadEngine::LoadResourceFile<LanguageData>(file));
        CDebug::Log("Language '{}' loaded...\n{}", file.filename(), language->Data());
    } catch (const std::runtime_error& error) {
        Log::Error("Language '{}' can't be read !!! : {}", file.filename(), error.what());
    }
}

// Runs for every item of the engine, and does nothing while the list of languages is still empty.
// The loop goes on after a match, so languages that share a file are all loaded.
void LocalizationManager::onDownloadCompleted(DownloadObject* obj) {
    for (Language* language : _languages) {
        const bool isItsFile = Strings::EqualsIgnoreCase(language->ResourceName(), obj->Name);
        if (isItsFile && !obj->Target.empty()) loadLanguage(language, obj->Target);
    }
}

REFLECT(LocalizationManager) {
    PROPERTIES(Initialized, Started, Paused, Languages, CurrentLanguage);
    METHODS(GetValue, ChangeLanguage, GetLanguageByCode, GetLanguage);
}

}  // namespace narvelle
