/*
 * Keeps a whole text file in memory under its bare name; Read tries .json first and falls back to
 * .txt, so a .json file hides a .txt file of the same name.
 */
#pragma once

#include "platform/bundles/AssetSource.h"

namespace narvelle {

/// A .json or .txt file.
class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), _text(std::move(text)) {}

    static std::shared_ptr<TextAsset> Read(AssetSource& source, const std::string& name) {
        auto file = source.ReadFile(name, ".json");
        if (!file) file = source.ReadFile(name, ".txt");
        return file ? std::make_shared<TextAsset>(std::move(file->Name), std::move(file->Content)) : nullptr;
    }

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

using TextAssetPtr = std::shared_ptr<TextAsset>;

}  // namespace narvelle
