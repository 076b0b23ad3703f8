#pragma once

#include <string>
#include <unordered_map>

#include "content/Language.h"
#include "core/engine/AbstractEngine.h"
#include "platform/base/Files.h"

namespace narvelle {

struct DownloadObject;

/// Looks texts up in the current language.
class LocalizationManager : public AbstractEngine<LocalizationManager> {
public:
    Event<Language*> OnLanguageChanged;

    const std::vector<Language*>& Languages() const { return _languages.All(); }
    /// Null when no language matches the saved code.
    Language* CurrentLanguage() const { return _currentLanguage; }
    void SetCurrentLanguage(Language* language) { _currentLanguage = language; }

    void PreInit() override;
    void InitializeEngine() override;

    /// Ignores the key's case. A key without a text comes back as it is.
    std::string GetValue(const std::string& key);
    /// These three match exactly. An unknown code changes nothing.
    void ChangeLanguage(const std::string& code);
    Language* GetLanguageByCode(const std::string& code) const { return _languages.Find(code); }
    Language* GetLanguage(const std::string& resName) const;

private:
    void createLanguages();
    void downloadResource(Language* language);
    void loadLanguage(Language* language, const Path& file);
    void onDownloadCompleted(DownloadObject* obj);

    IndexedList<Language, std::string> _languages;
    Language* _currentLanguage = nullptr;
    std::unordered_map<std::string, std::string> _languageValues;  ///< by the key as the caller spelled it
};

}  // namespace narvelle
