/*
 * Names the powers of a thousand, once as abbreviations and once as full words. Both lists have
 * 102 entries in the same order, so an index that fits one fits the other. Index i stands for ten
 * to the power 3 * (i + 1) on the short scale: 0 is a thousand, 1 a million, and 20, at ten to the
 * 63rd, is VG or Vigintillion. Numbers below a thousand have no entry, so a caller has to deal
 * with them before looking up a name.
 */
#include "core/GameUtil.h"

namespace narvelle {

// clang-format off
std::vector<std::string> GameUtil::GetShortNotationList() {
    // The vector is built anew on each call, so code that formats many numbers does well to keep
    // it. From VG on, a unit prefix precedes the tens: SXVG at index 26 is ten to the 81st.
    // Inserting an entry would shift the power of those after it.
    return {
        "K", "M", "B", "T", "QD", "QT", "SX", "ST", "OT", "NL", "DL", "UL", "DDL", "TDL", "QTL", "QDL", "SXL", "STL",
        "OTL", "NDL", "VG", "UVG", "DVG", "TVG", "QAVG", "QIVG", "SXVG", "SPVG", "OCVG", "NOVG", "TG", "UTG", "DTG",
        "TTG", "QATG", "QITG", "SXTG", "SPTG", "OCTG", "NOTG", "QAG", "UQAG", "DQAG", "TQAG", "QAQAG", "QIQAG",
        "SXQAG", "SPQAG", "OCQAG", "NOQAG", "QIG", "UQIG", "DQIG", "TQIG", "QAQIG", "QIQIG", "SXQIG", "SPQIG",
        "OCQIG", "NOQIG", "SXG", "USXG", "DSXG", "TSXG", "QASXG", "QISXG", "SXSXG", "SPSXG", "OCSXG", "NOSXG", "SPG",
        "USPG", "DSPG", "TSPG", "QASPG", "QISPG", "SXSPG", "SPSPG", "OCSPG", "NOSPG", "OCG", "UOCG", "DOCG", "TOCG",
        "QAOCG", "QIOCG", "SXOCG", "SPOCG", "OCOCG", "NOOCG", "NOG", "UNOG", "DNOG", "TNOG", "QANOG", "QINOG",
        "SXNOG", "SPNOG", "OCNOG", "NONOG", "C", "UC"};
}

// Has to stay in step with GetShortNotationList. The last entry, at index 101, is ten to the
// 306th; the next step, ten to the 309th, is more than a double can hold.
std::vector<std::string> GameUtil::GetLongNotationList() {
    return {
        "Thousand", "Million", "Billion", "Trillion", "Quadrillion", "Quintillion", "Sextillion", "Septillion",
        "Octillion", "Nonillion", "Decillion", "Undecillion", "Duodecillion", "Tredecillion", "Quattuordecillion",
        "Quindecillion", "Sexdecillion", "Septendecillion", "Octodecillion", "Novemdecillion", "Vigintillion",
        "Unvigintillion", "Duovigintillion", "Trevigintillion", "Quattuorvigintillion", "Quinvigintillion",
        "Sexvigintillion", "Septenvigintillion", "Octovigintillion", "Novemvigintillion", "Trigintillion",
        "Untrigintillion", "Duotrigintillion", "Trestrigintillion", "Quattuortrigintillion", "Quinquatrigintillion",
        "Sextrigintillion", "Septentrigintillion", "Octotrigintillion", "Noventrigintillion", "Quadragintillion",
        "Unquadragintillion", "Duoquadragintillion", "Tresquadragintillion", "Quattuorquadragintillion",
        "Quinquaquadragintillion", "Sexquadragintillion", "Septenquadragintillion", "Octoquadragintillion",
        "Novemquadragintillion", "Quinquagintillion", "Unquinquagintillion", "Duoquinquagintillion",
        "Trequinquagintillion", "Quattuorquinquagintillion", "Quinquinquagintillion", "Sexquinquagintillion",
        "Septenquinquagintillion", "Octoquinquagintillion", "Novemquinquagintillion", "Sexagintillion",
        "Unsexagintillion", "Duosexagintillion", "Tresexagintillion", "Quattuorsexagintillion", "Quinsexagintillion",
        "Sexsexagintillion", "Septensexagintillion", "Octosexagintillion", "Novemsexagintillion", "Septuagintillion",
        "Unseptuagintillion", "Duoseptuagintillion", "Treseptuagintillion", "Quattuorseptuagintillion",
        "Quinseptuagintillion", "Sexseptuagintillion", "Septenseptuagintillion", "Octoseptuagintillion",
        "Novemseptuagintillion", "Octogintillion", "Unoctogintillion", "Duooctogintillion", "Treoctogintillion",
        "Quattuoroctogintillion", "Quinoctogintillion", "Sexoctogintillion", "Septenoctogintillion",
        "Octooctogintillion", "Novemoctogintillion", "Nonagintillion", "Unnonagintillion", "Duononagintillion",
        "Trenonagintillion", "Quattuornonagintillion", "Quinnonagintillion", "Sexnonagintillion",
        "Septennonagintillion", "Octononagintillion", "Novemnonagintillion", "Centillion", "Uncentillion"};
}
// clang-format on

}  // namespace narvelle
