#pragma once

#include <array>

namespace orv {

// The keys of the fixed-key section files after CColors, in file order, with
// the value a backup stores when the key is missing.
struct BackupSectionKey {
    const char *name;
    const char *defaultValue;
};

inline constexpr char kCCurSection[] = "CCur";
inline constexpr char kQLNFtsSection[] = "QLNFts";
inline constexpr char kPboardSection[] = "Pboard";

inline constexpr std::array<BackupSectionKey, 3> kCCurBackupKeys = {
    {{"PBCur", "307"}, {"ERCur", "311"}, {"SDCur", "301"}}};
inline constexpr std::array<BackupSectionKey, 1> kQLNFtsBackupKeys = {{{"0", "0"}}};
inline constexpr std::array<BackupSectionKey, 12> kPboardBackupKeys = {{{"Zpbr1", "13"},
                                                                        {"Zpbr2", "13"},
                                                                        {"Zpbr3", "10"},
                                                                        {"Zpbr4", "12"},
                                                                        {"Zpbr5", "0"},
                                                                        {"Zpbr6", "13"},
                                                                        {"Zpbr7", "6"},
                                                                        {"Zpbr8", "3"},
                                                                        {"Zpbr9", "3"},
                                                                        {"Zpbr10", "0"},
                                                                        {"Zpbr11", "3"},
                                                                        {"Zpbr12", "0"}}};

// Numbered sections: the colour bar and the two parts of the popup menu.
inline constexpr char kCCFSection[] = "CCF";
inline constexpr char kCCRMSection[] = "CCRM";
inline constexpr char kCCRMsSection[] = "CCRMs";

} // namespace orv
