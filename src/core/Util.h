#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/JsonUtil.h"
#include "platform/base/Files.h"
#include "platform/base/Routine.h"

namespace narvelle {
class Graphic;

enum class RuntimePlatform { OSXPlayer, WindowsPlayer, IPhonePlayer, Android, WebGLPlayer, Other };
}  // namespace narvelle

/// Stateless helpers of a general kind. They are defined by topic in core/util/, together with those of `GameUtil`.
namespace narvelle::Util {

// Platforms and folders

/// The platform's folder on the content server; empty when it has none.
std::string GetPlatformWithBuildTarget(RuntimePlatform platform);
std::string GetPlatformName();
/// The cache of everything downloaded.
Path GetPersistentDataPathProjectResources();
Path GetPersistentDataPathByPlatform();
Path GetPersistentDataPathWithFilename(std::string_view filename);
Path GetStreamingAssetPathByPlatform();
Path GetStreamingAssetPathWithFilename(std::string_view filename);
Path GetFullPathByPlatform();
Path GetAssetBundlesPath();

// Files. A missing file or folder gives none; any other failure throws.

void CreateFolder(const Path& path);
std::optional<std::vector<Path>> GetFilesFullnameInFolder(const Path& path);
std::optional<std::vector<std::filesystem::directory_entry>> GetFilesInfoInFolder(const Path& path);
void EmptyFolder(const Path& path);
std::optional<Bytes> ReadFileBytes(const Path& path);
std::optional<std::string> ReadFileText(const Path& path);
/// Writes nothing for a name that leads out of the folder. Safe on any thread.
void WriteFile(const Path& path, std::string_view filename, std::string_view data);
void DeleteFile(const Path& path);
/// A missing file counts as locked.
bool IsFileLocked(const Path& fileSource);
/// A source with "://" is fetched over HTTP. The callback gets the source, the target and whether it worked.
Routine CopyFile(std::string source, Path target,
                 std::function<void(const std::string&, const Path&, bool)> actionCopyCompleted);
/// Empty for none.
std::string CheckCRC(const std::optional<Bytes>& data);
/// Letter case counts.
bool CompareCRC(const Bytes& data, std::string_view CRC);

// Texts and pictures

/// "09:59"
std::string GetTimerStampMMSS(int value);
/// `time` is in milliseconds since 1970.
std::string ToDateString(std::int64_t time, bool isLongFormat);
std::string ToCamelCase(std::string_view s, bool isTrim);
void SetAlphaZero(Graphic* img);
void SetAlphaOne(Graphic* img);
/// Hands the end of this frame to the callback as a JPG.
Routine GetScreenshot(std::function<void(const Bytes&)> callback);

// Chance

/// From `min` up to but not including `max`.
int Random(int min, int max);
/// True with that chance in percent.
bool Roll(int chance);

/// Throws for an empty list.
template <class T>
T PickRandom(const std::vector<T>& arr) {
    return arr.at(Random(0, static_cast<int>(arr.size())));
}

// Collections and calls

inline bool IsNullOrEmpty(std::string_view s) { return s.empty(); }

template <class T>
bool IsNullOrEmpty(const std::vector<T>& arr) {
    return arr.empty();
}

template <class Signature, class... Args>
void SafeInvoke(const std::function<Signature>& a, Args&&... values) {
    if (a) a(std::forward<Args>(values)...);
}

/// These two give the type's empty value when there is no such element.
template <class T>
T SafeGet(const std::vector<T>& arr, std::size_t i) {
    return i < arr.size() ? arr[i] : T{};
}

template <class Map>
typename Map::mapped_type SafeGet(const Map& dict, const typename Map::key_type& key) {
    const auto found = dict.find(key);
    return found == dict.end() ? typename Map::mapped_type{} : found->second;
}

template <class T>
std::vector<T> CreateArray(const T& val, std::size_t count) {
    return std::vector<T>(count, val);
}

template <class T, class Function>
auto ToArray(const std::vector<T>& arr, Function func) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Function, const T&>>> result;
    std::ranges::transform(arr, std::back_inserter(result), func);
    return result;
}

template <class T>
std::vector<std::string> ToStringArray(const std::vector<T>& arr) {
    return ToArray(arr, ToText<T>);
}

/// Removes the nulls from the list itself, and returns its distinct elements.
template <class T>
std::vector<T> CleanList(std::vector<T>& list) {
    std::erase_if(list, [](const T& item) { return !item; });
    std::vector<T> distinct;
    for (const T& item : list) {
        if (std::ranges::find(distinct, item) == distinct.end()) distinct.push_back(item);
    }
    return distinct;
}

// Enumerations and records

/// In ascending order.
template <DescribedEnum T>
std::vector<T> GetEnumValues() {
    auto values = ToArray(Enumerators<T>(), &Enumerator<T>::Value);
    std::ranges::sort(values);
    return values;
}

template <DescribedEnum T>
int GetEnumCount() {
    return static_cast<int>(Enumerators<T>().size());
}

template <DescribedEnum T>
T GetRandomEnum() {
    return PickRandom(GetEnumValues<T>());
}

/// Throws for an unknown name; letter case counts.
template <DescribedEnum T>
T ToEnum(std::string_view s) {
    if (const auto value = Parse<T>(s)) return *value;
    throw std::invalid_argument(Format("'{}' is no {}", s, TypeName(typeid(T))));
}

/// Throws when the record has no field of that name and type.
template <class T, Json::Record U>
T GetFieldByString(std::string_view fieldName, const U& classInstance) {
    using namespace boost::describe;
    const T* value = nullptr;
    boost::mp11::mp_for_each<describe_members<U, mod_public | mod_inherited>>([&](auto field) {
        if constexpr (std::same_as<decltype(&(classInstance.*field.pointer)), const T*>) {
            if (field.name == fieldName) value = &(classInstance.*field.pointer);
        }
    });
    if (value) return *value;
    throw std::invalid_argument(Format("{} has no {} named '{}'", TypeName(typeid(U)), TypeName(typeid(T)), fieldName));
}

template <Json::Record T>
std::string GetStringFieldByString(std::string_view fieldName, const T& classInstance) {
    return GetFieldByString<std::string>(fieldName, classInstance);
}

template <class T>
std::string ToJSON(const T& t) {
    return Json::ToString(t);
}

template <class T>
std::string ToJSON(const std::vector<T>& arr) {
    return JsonUtil::ToJSON(arr);
}

template <class T>
T ParseJSON(std::string_view s) {
    return Json::Parse<T>(s);
}

}  // namespace narvelle::Util
