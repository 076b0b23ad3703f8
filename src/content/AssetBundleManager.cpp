/*
 * Fetches assets out of bundle files in the cache folder, downloading a bundle first when it is
 * missing or differs from the manifest. `Start` drives a fetch: it checks the file, opens the
 * bundle at once or a frame later, and hands over to `Finish`, which delivers the asset and may
 * let the bundle go. `listBundle` holds the open bundles, and `_checked` remembers which files
 * need no further comparison. Bundles can also be loaded under a group key and released together.
 */
#include "content/AssetBundleManager.h"

#include "content/DownloadEngine.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/GameUtil.h"
#include "core/Util.h"
#include "platform/base/Strings.h"

namespace narvelle {
namespace {

constexpr double kUnloadDelay = 0.5;
const std::string kSeparator(87, '=');

Path CacheFolder() { return Util::GetPersistentDataPathProjectResources(); }

/// Names come from the database and from scripts. One that leads out of the folder is no bundle.
bool BundleExists(const Path& folder, const std::string& name) {
    return Files::IsSafeName(name) && Files::Exists(folder / name);
}

/// None for a file that can't be read, which a download may mend.
std::optional<std::string> CrcOf(const Path& file) {
    try {
        return GameUtil::GenCRC32(file);
    } catch (const FileError& error) {
        CDebug::Log("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

G_ACCESSOR(AssetBundle, AssetBundleManager);

// This and the similar fetches below only fix the asset type. The callbacks are moved on because
// each is used just once here.
void AssetBundleManager::FetchSprite(std::string_view assetName, Callback<Sprite> onFetchCompleted, Action onFailed) {
    FetchAsset<Sprite>(assetName, std::move(onFetchCompleted), std::move(onFailed));
}

void AssetBundleManager::FetchSprite(std::string_view bundleName, std::string_view assetName,
                                     Callback<Sprite> onFetchCompleted, Action onFailed) {
    FetchAsset<Sprite>(bundleName, assetName, std::move(onFetchCompleted), std::move(onFailed));
}

void AssetBundleManager::FetchSpriteAsync(std::string_view assetName, Callback<Sprite> onFetchCompleted,
                                          Action onFailed) {
    FetchAssetAsync<Sprite>(assetName, std::move(onFetchCompleted), std::move(onFailed));
}

void AssetBundleManager::FetchSpriteAsync(std::string_view bundleName, std::string_view assetName,
                                          Callback<Sprite> onFetchCompleted, Action onFailed) {
    FetchAssetAsync<Sprite>(bundleName, assetName, std::move(onFetchCompleted), std::move(onFailed));
}

void AssetBundleManager::FetchSpriteAtlas(std::string_view bundleName, std::string_view assetName,
                                          Callback<SpriteAtlas> onFetchCompleted, Action onFailed) {
    FetchAsset<SpriteAtlas>(bundleName, assetName, std::move(onFetchCompleted), std::move(onFailed));
}

void AssetBundleManager::FetchText(std::string_view assetName, Callback<TextAsset> onFetchCompleted, Action onFailed) {
    FetchAsset<TextAsset>(assetName, std::move(onFetchCompleted), std::move(onFailed));
}

void AssetBundleManager::FetchSpriteFromAtlas(std::string_view bundleName, std::string assetName,
                                              Callback<Sprite> onFetchCompleted, Action onFailed) {
    // Everything is captured by value, since the atlas may arrive after this call has returned.
    // What the atlas gives for the name is passed on as it is; `onFailed` is for a missing atlas.
    const auto pick = [=](SpriteAtlasPtr atlas) {
        if (atlas) return onFetchCompleted(atlas->GetSprite(assetName));
        CDebug::Log("GetSpriteFromAtlas {} not found", assetName);
        Util::SafeInvoke(onFailed);
    };
    FetchSpriteAtlas(bundleName, bundleName, pick, onFailed);
}

SpriteAtlasPtr AssetBundleManager::GetSpriteAtlas(const std::string& bundleName, std::string_view assetName) const {
    return Take<SpriteAtlas>(bundleName, assetName);
}

SpritePtr AssetBundleManager::GetSpriteFromAtlas(const std::string& bundleName, std::string_view assetName) const {
    // The atlas is looked up under its bundle's own name, as in `FetchSpriteFromAtlas`.
    if (const auto atlas = GetSpriteAtlas(bundleName, bundleName)) return atlas->GetSprite(assetName);
    CDebug::Log("GetSpriteFromAtlas {} not found", assetName);
    return nullptr;
}

VideoClipPtr AssetBundleManager::GetVideoClip(const std::string& bundleName, std::string_view assetName) const {
    if (IsLoaded(bundleName)) CDebug::Log("load video clip {} {}", bundleName, assetName);
    return Take<VideoClip>(bundleName, assetName);
}

// Loads within the call and opens no bundle twice. The file has to be there even for a bundle that
// is already open; without it the result is false.
bool AssetBundleManager::loadBundle(const std::string& bundleName, const Path& path) {
    const bool exists = BundleExists(path, bundleName);
    CDebug::Log(kSeparator);
    CDebug::Log("[LoadBundle] bundlename = [{}] location [{}] => is {} exist", bundleName, path / bundleName,
                exists ? "" : "not");
    if (exists && IsLoaded(bundleName)) {
        CDebug::Log("[LoadBundle] ListBundle already contain bundle : {}... ", bundleName);
        return true;
    }
    if (exists && Open(bundleName, path / bundleName)) return true;
    CDebug::Log("[LoadBundle] load bundle [{}] Failed", bundleName);
    CDebug::Log(kSeparator);
    return false;
}

// The parameters are taken by value because the routine goes on after its caller's arguments may
// be gone. Each way out runs one of the two callbacks.
Routine AssetBundleManager::LoadBundleAsync(std::string bundleName, Path path, Action callback, Action onFailed) {
    const bool exists = BundleExists(path, bundleName);
    CDebug::Log(kSeparator);
    CDebug::Log("LoadBundle Async = {} [{}] => is {}exist", bundleName, path, exists ? "" : "not");
    if (!exists) co_return Util::SafeInvoke(onFailed);
    if (IsLoaded(bundleName)) {
        CDebug::Log("ListBundle already contain bundle : {}... ", bundleName);
        co_return Util::SafeInvoke(callback);
    }
    CDebug::Log("ListBundle doesn't contain bundle : {}... Start Loading bundle", bundleName);
    co_await NextFrame();
    // Asked again because another load may have opened the bundle during the wait: when two
    // requests start in the same frame, the second finds it open here.
    const bool loaded = IsLoaded(bundleName) || Open(bundleName, path / bundleName);
    CDebug::Log("Load Bundle request {}", Util::SafeGet(listBundle, bundleName));
    CDebug::Log(loaded ? "Load Bundle Success" : "Load Bundle Failed");
    Util::SafeInvoke(loaded ? callback : onFailed);
}

// True means that the unloading is scheduled, not done; until the delay is over, the bundle stays
// in the list and can still be used.
bool AssetBundleManager::UnloadBundle(const std::string& bundleName, bool unloadLoadedObject) {
    if (!IsLoaded(bundleName)) return false;
    After(kUnloadDelay, [this, bundleName, unloadLoadedObject] {
        // A second unload within the delay finds the entry gone and gets an empty handle, hence
        // the test before it is used.
        const auto entry = listBundle.extract(bundleName);
        if (entry && unloadLoadedObject) entry.mapped()->ReleaseMemory();
    });
    return true;
}

void AssetBundleManager::LoadAssetBundle(const std::string& key, const std::string& value) {
    auto& group = dictListDownloadAssetBundle[key];
    // A name is kept once per group, and it is recorded even if the load then fails;
    // `UnloadBundle` just returns false for one that isn't open.
    if (!std::ranges::count(group, value)) group.push_back(value);
    loadBundle(value, CacheFolder());
}

void AssetBundleManager::UnloadAssetBundle(const std::string& key) {
    // Taking the whole group out first means that a second release of the same key does nothing.
    if (const auto group = dictListDownloadAssetBundle.extract(key)) {
        for (const std::string& name : group.mapped()) UnloadBundle(name, false);
    }
}

void AssetBundleManager::Start(Fetch fetch) {
    // Bundles are listed, checked and opened under the lowercase name, so "Faces" and "faces"
    // share one entry. A second pass after a download leaves the names unchanged.
    fetch.Bundle = Strings::ToLower(fetch.Bundle);
    fetch.Asset = Strings::ToLower(fetch.Asset);
    const Path folder = CacheFolder();
    const bool exists = BundleExists(folder, fetch.Bundle);
    CDebug::Log(kSeparator);
    CDebug::Log("[FetchAsset] AssetBundleManager.FetchAsset([{}], [{}])", fetch.Bundle, fetch.Asset);
    CDebug::Log("[FetchAsset] Exists({}) = {}", folder / fetch.Bundle, exists);

    // The file's existence is tested first so that `IsCurrent` never records a missing file as
    // checked. After a download `MayDownload` is false, and the fetch goes straight on to loading.
    if (fetch.MayDownload && !(exists && IsCurrent(fetch.Bundle, folder / fetch.Bundle)))
        return DownloadFirst(std::move(fetch));
    if (fetch.Async) {
        // The routine outlives this call, so the callback carries its own copy of the fetch.
        StartRoutine(LoadBundleAsync(
            fetch.Bundle, folder, [this, fetch] { Finish(fetch); }, fetch.OnFailed));
    } else {
        loadBundle(fetch.Bundle, folder) ? Finish(fetch) : Util::SafeInvoke(fetch.OnFailed);
    }
}

// Only a pass is remembered, so a file that failed is compared again next time. A bundle that the
// manifest doesn't list, or lists without a CRC, counts as current.
bool AssetBundleManager::IsCurrent(const std::string& bundleName, const Path& file) {
    if (_checked.contains(bundleName)) return true;
    const ResourceFile* res = G::GameDB()->GetResource(bundleName);
    const bool listed = res && !res->CRC32.empty();
    // A file that can't be read yields no CRC, which differs from any string, so it is downloaded
    // again. The manifest's text is lowered before comparing: "0A1B" matches a computed "0a1b".
    if (listed && CrcOf(file) != Strings::ToLower(res->CRC32)) {
        CDebug::Log("[FetchAsset] Bundle [{}] is not the one that the manifest lists", bundleName);
        return false;
    }
    // True only if a CRC was really compared and matched; `Open` passes this flag on.
    _checked[bundleName] = listed;
    return true;
}

void AssetBundleManager::DownloadFirst(Fetch fetch) {
    const ResourceFile* res = G::GameDB()->GetResource(fetch.Bundle);
    CDebug::Log("[Res : {}][FetchAsset] Asset : [{}]:[{}] not found. trying to download first...", res, fetch.Bundle,
                fetch.Asset);
    if (!res) {
        if (!fetch.Async) CDebug::LogError("Resource is NULL !!!");
        return Util::SafeInvoke(fetch.OnFailed);
    }
    // Cleared before the callback copies the fetch. Otherwise the restarted fetch could ask for
    // another download, and so on without end.
    fetch.MayDownload = false;
    G::Download()->Download(res, Guard([this, fetch](DownloadObject* obj) {
                                // Stored with the manifest's CRC, or kept from the cache when the download failed.
                                if (obj && !obj->Failed) {
                                    // The entry's presence alone makes `IsCurrent` accept the file
                                    // from now on; its value is false because no CRC was compared
                                    // here.
                                    _checked[fetch.Bundle] = false;
                                    return Start(fetch);
                                }
                                CDebug::Log("[FetchAsset] Bundle [{}] could not be downloaded", fetch.Bundle);
                                Util::SafeInvoke(fetch.OnFailed);
                            }));
}

// Call it only once the bundle is open, because `at` throws for a name that isn't listed. Fetching
// "hero" from bundle "hero" schedules that bundle's unloading, while "smile" from "faces" leaves
// "faces" open.
void AssetBundleManager::Finish(const Fetch& fetch) {
    fetch.Deliver(*listBundle.at(fetch.Bundle), fetch.Asset);
    // By the asset's name, so that a bundle of many assets stays until its group is released.
    if (!fetch.KeepsBundle) UnloadBundle(fetch.Asset, false);
}

// Callers test `IsLoaded` first, as `emplace` would leave an existing entry in place. A file error
// becomes false, which the callers turn into their failure path.
bool AssetBundleManager::Open(const std::string& bundleName, const Path& file) {
    try {
        listBundle.emplace(bundleName, AssetBundle::Open(file, Util::SafeGet(_checked, bundleName)));
        return true;
    } catch (const FileError& error) {
        CDebug::Log("{}", error.what());
        return false;
    }
}

void AssetBundleManager::LogMissingPrefab(std::string_view assetName) {
    CDebug::Log("AssetBundleManager GetPefab null : {}", assetName);
}

}  // namespace narvelle
