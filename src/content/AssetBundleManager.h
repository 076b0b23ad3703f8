#pragma once

#include <map>

#include "core/SingletonBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/TextAsset.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/Template.h"
#include "platform/video/VideoClip.h"

namespace narvelle {

/// Turns the cached bundle files into assets, downloading a bundle first where it is missing.
///
/// A fetch ignores case and ends in exactly one of its callbacks, now or in a later frame, so wrap both in `Guard`.
/// `onFetchCompleted` gets the asset, or null when the bundle lacks it; `onFailed` runs when there is no bundle to be
/// had. With one name, the bundle bears the asset's name and is let go half a second later, unless it is an atlas.
class AssetBundleManager : public PersistentSingletonBehaviour<AssetBundleManager> {
public:
    template <class T>
    using Callback = std::function<void(std::shared_ptr<T>)>;

    Event<const std::string&> OnAssetBundleAsyncLoaded;

    template <class T>
    void FetchAsset(std::string_view bundleName, std::string_view assetName, Callback<T> onFetchCompleted,
                    Action onFailed = nullptr) {
        Start(MakeFetch<T>(bundleName, assetName, std::move(onFetchCompleted), std::move(onFailed), false));
    }
    template <class T>
    void FetchAsset(std::string_view assetName, Callback<T> onFetchCompleted, Action onFailed = nullptr) {
        FetchAsset<T>(assetName, assetName, std::move(onFetchCompleted), std::move(onFailed));
    }
    /// Opens the bundle in a later frame.
    template <class T>
    void FetchAssetAsync(std::string_view bundleName, std::string_view assetName, Callback<T> onFetchCompleted,
                         Action onFailed = nullptr) {
        Start(MakeFetch<T>(bundleName, assetName, std::move(onFetchCompleted), std::move(onFailed), true));
    }
    template <class T>
    void FetchAssetAsync(std::string_view assetName, Callback<T> onFetchCompleted, Action onFailed = nullptr) {
        FetchAssetAsync<T>(assetName, assetName, std::move(onFetchCompleted), std::move(onFailed));
    }

    void FetchSprite(std::string_view assetName, Callback<Sprite> onFetchCompleted, Action onFailed = nullptr);
    void FetchSprite(std::string_view bundleName, std::string_view assetName, Callback<Sprite> onFetchCompleted,
                     Action onFailed = nullptr);
    void FetchSpriteAsync(std::string_view assetName, Callback<Sprite> onFetchCompleted, Action onFailed = nullptr);
    void FetchSpriteAsync(std::string_view bundleName, std::string_view assetName, Callback<Sprite> onFetchCompleted,
                          Action onFailed = nullptr);
    void FetchSpriteAtlas(std::string_view bundleName, std::string_view assetName,
                          Callback<SpriteAtlas> onFetchCompleted, Action onFailed = nullptr);
    void FetchText(std::string_view assetName, Callback<TextAsset> onFetchCompleted, Action onFailed = nullptr);
    /// From the atlas named like its bundle; without one it fails.
    void FetchSpriteFromAtlas(std::string_view bundleName, std::string assetName, Callback<Sprite> onFetchCompleted,
                              Action onFailed = nullptr);

    /// These take from a bundle that is loaded under exactly this name, and give null otherwise.
    template <class T = Template>
    std::shared_ptr<T> GetPrefab(const std::string& bundleName, std::string_view assetName) const {
        auto asset = Take<T>(bundleName, assetName);
        if (!asset) LogMissingPrefab(assetName);
        return asset;
    }
    SpriteAtlasPtr GetSpriteAtlas(const std::string& bundleName, std::string_view assetName) const;
    SpritePtr GetSpriteFromAtlas(const std::string& bundleName, std::string_view assetName) const;
    VideoClipPtr GetVideoClip(const std::string& bundleName, std::string_view assetName) const;

    bool IsLoaded(const std::string& bundleName) const { return listBundle.contains(bundleName); }
    bool loadBundle(const std::string& bundleName, const Path& path);
    Routine LoadBundleAsync(std::string bundleName, Path path, Action callback, Action onFailed = nullptr);
    /// Takes effect half a second later. Assets that are still held stay usable; with `unloadLoadedObject` they give
    /// up their decoded pictures. False when the bundle is not loaded.
    bool UnloadBundle(const std::string& bundleName, bool unloadLoadedObject);
    /// Loads the cached bundle `value` as a member of the group `key`.
    void LoadAssetBundle(const std::string& key, const std::string& value);
    /// Unloads the group.
    void UnloadAssetBundle(const std::string& key);

private:
    struct Fetch {
        std::string Bundle;
        std::string Asset;
        std::function<void(AssetBundle&, const std::string& asset)> Deliver;
        Action OnFailed;
        bool Async;
        bool KeepsBundle;
        bool MayDownload = true;
    };

    template <class T>
    static Fetch MakeFetch(std::string_view bundle, std::string_view asset, Callback<T> callback, Action onFailed,
                           bool async) {
        if (!callback) throw std::logic_error("Please implement onFetchCompleted callback");
        const auto deliver = [callback](AssetBundle& from, const std::string& name) { callback(from.Load<T>(name)); };
        return {std::string(bundle),         std::string(asset), deliver, std::move(onFailed), async,
                std::same_as<T, SpriteAtlas>};
    }

    template <class T>
    std::shared_ptr<T> Take(const std::string& bundleName, std::string_view assetName) const {
        return IsLoaded(bundleName) ? listBundle.at(bundleName)->Load<T>(assetName) : nullptr;
    }

    void Start(Fetch fetch);
    /// Whether the cached file is the one that the manifest lists, by the CRC where it gives one. A bundle that passed
    /// or that a fetch downloaded is not checked again in this run.
    bool IsCurrent(const std::string& bundleName, const Path& file);
    void DownloadFirst(Fetch fetch);
    void Finish(const Fetch& fetch);
    bool Open(const std::string& bundleName, const Path& file);
    static void LogMissingPrefab(std::string_view assetName);

    std::map<std::string, std::shared_ptr<AssetBundle>> listBundle;
    std::map<std::string, std::vector<std::string>> dictListDownloadAssetBundle;
    /// The bundles that a fetch has checked or downloaded in this run, and whether the whole file was found to bear the
    /// manifest's CRC.
    std::map<std::string, bool> _checked;
};

/// The keys of the screens' bundle groups.
namespace BundleGroup {
inline constexpr const char* kDialogue = "list_assetbundle_dialogue";
inline constexpr const char* kMainMenu = "list_assetbundle_mainMenu";
inline constexpr const char* kMain = "list_assetbundle_main";
inline constexpr const char* kCharacterAward = "list_assetbundle_characteraward";
}  // namespace BundleGroup

}  // namespace narvelle
