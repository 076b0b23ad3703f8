#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Geometry.h"

namespace narvelle {
class Animator;
class Sprite;
struct Picture;
}  // namespace narvelle

/// Stateless helpers of the game. They are defined by topic in core/util/, together with those of `Util`.
namespace narvelle::GameUtil {

// Files. A missing file gives none or false; any other failure throws.

std::string GetStreamingAssetPath();
bool ClearDirectory(const Path& path);
std::optional<Bytes> ReadFile(const Path& path);
std::optional<std::string> ReadFileAsString(const Path& path);
/// Makes the folder, and replaces the file in one step.
void WriteFile(const Path& path, std::string_view bytes);
bool DeleteFile(const Path& path);
bool CopyFile(const Path& source, const Path& target);
bool MoveFile(const Path& source, const Path& target);
/// Eight lower-case hexadecimal digits.
std::string GenCRC32(const Bytes& data);
std::optional<std::string> GenCRC32(const Path& filePath);

// Numbers

/// Up to that many decimals, without trailing zeros.
std::string DoubleToString(double val, int fractionDigit, bool useThousandSeparator);
/// The names of a thousand, a million and so on.
std::vector<std::string> GetShortNotationList();
std::vector<std::string> GetLongNotationList();
/// 1234567 is "1.23 M". A number of fewer digits than `minDigitForNotation` is written out.
std::string FormatNotation(double val, int minDigitForNotation = 7, int fractionDigit = 2,
                           bool isUseLongNotation = false);
/// Reads "1.5 M" back; throws for anything else.
double FormattedValueToDouble(std::string_view formattedValue, std::string_view delimiter, bool isUseLongNotation);
std::string FormatPercentage(double percentage);
double Lerp(double y0, double y1, float x, float x0, float x1);

// Times

std::string TimeToHour(double seconds, int fractionDigit);
std::string TimeToHour(TimeSpan time, int fractionDigit);
/// "02:05"
std::string DoubleToTime(double timer);
/// "01:02:05" or "01h02m05s"; from a day on, "2 days".
std::string TimeSpanToString(TimeSpan timeSpan, bool UseAlphabetAnnotation);
std::string SecondToString(double second, bool UseAlphabetAnnotation);
/// Leaves leading parts that are zero out, and counts days as hours.
std::string TimeSpanToShortString(TimeSpan timeSpan, bool UseAlphabetAnnotation);
double ConvertTimeToSecond(int day, int hour, int minute, int second);
/// Days, hours, minutes and seconds.
std::array<int, 4> ConvertSecondToTime(double seconds);
int CalcAge(DateTime birthDate, DateTime now);
int CalcAge(DateTime birthDate);

// Texts

std::string ToCamelCase(std::string_view s, bool isTrim);
/// `customChar` is the inside of a regular expression's character class.
std::string EscapeSpecialChar(const std::string& str, const std::string& customChar = "",
                              const std::string& replaceTo = "");
/// A crude search, which expects a blank or a quote after the colon.
std::optional<std::string> GetJsonValue(std::string_view json, std::string_view key);
/// A list for the log, one item a line.
template <class List>
std::string GenerateJSONList(const List& list) {
    std::string text = "\n\t[";
    for (const auto& item : list) text += "\n\t\t" + ToText(item) + ",";
    if (text.ends_with(',')) text.pop_back();
    return text + "\n\t]";
}
/// Appends to a history such as ".3.4."; an id that is there already cuts the history back to it.
std::string GenerateHistoryString(std::string_view currentString, std::string_view newID);
bool ExistsInHistory(std::string_view currentString, std::string_view ID);
/// A repeated key keeps its first value, and a piece without "=" is skipped.
std::map<std::string, std::string> ParseQueryString(std::string query);
/// Puts exactly one "/" between the two.
std::string JoinURL(std::string_view base, std::string_view rest);

// Chance

/// From `from` up to but not including `to`.
int Random(int from, int to);
/// Weights that fall along a logarithmic curve, followed by a 0.
std::vector<int> GeneratePercentages(int sizeOfSample);
/// An index chosen by weight, or -1.
int RollPriority(int sizeOfSample);
int RollPriority(int sizeOfSample, std::span<const int> percentages);
/// With that chance in percent, one of the values chosen by weight; otherwise 0.
double RollValue(double chance, std::span<const int> vals);
double RollValue(double chance, std::span<const int> vals, std::span<const int> percentages);

// Colours and pictures

inline constexpr Color ColorGreen = Color::FromBytes(0, 172, 0);
inline constexpr Color ColorGray = Color::FromBytes(170, 170, 170);
inline constexpr Color ColorGold = Color::FromBytes(229, 156, 0);
inline constexpr Color ColorRed = Color::FromBytes(235, 105, 38);
inline constexpr Color ColorBlue = Color::FromBytes(0, 140, 214);
inline constexpr Color ColorBlueMaxHold = Color::FromBytes(2, 152, 198);
inline constexpr Color ColorBlueMaxHoldUpgradePanel = Color::FromBytes(4, 151, 196);
inline constexpr Color ColorCrystal = Color::FromBytes(0, 205, 230);
inline constexpr Color ColorRedEast = Color::FromBytes(243, 107, 0);
inline constexpr std::string_view ThreatTextColorNormal = "FE4109FF";
inline constexpr std::string_view ThreatTextColorSocial = "00AC00FF";

/// Six or eight digits after an optional "#" and an optional "0x"; throws for anything else.
Color ColorFromHex(std::string_view hexstring);
Color ThreatNormalColor();
Color ThreatSocialColor();
/// A copy whose pixels can be read.
std::shared_ptr<Picture> DeCompress(const Sprite& source);
/// From a screen point to the world.
Vec2 TranslateScreen(Vec2 pos);
/// In seconds; 0 when there is no such clip.
float GetAnimationLength(const Animator* animator, std::string_view animName);

}  // namespace narvelle::GameUtil
