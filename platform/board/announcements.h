// The points of its flow that the driver announces, each by installing an empty protocol and removing it at once.
#pragma once

#include "platform/guid.h"

namespace ovi::announcement {

inline constexpr Guid kBeforeCmosCheck = MakeGuid("FEF8E123-4A35-404C-9495-DCCE763711EF");
inline constexpr Guid kPostWaitStart = MakeGuid("1CBFC9B6-7F1E-4E9E-801F-FBCE4D92A76D");
inline constexpr Guid kPostWaitEnd = MakeGuid("CAD40D6E-C871-4398-910D-2D74EE94711A");
inline constexpr Guid kAfterSetup = MakeGuid("03CCB061-CDA8-4C45-9609-ECDBCFD9E239");

inline constexpr Guid kAfterFirstBootAttempt = MakeGuid("C48D651C-9D0E-4CE7-AD39-EDD1AB836B30");
inline constexpr Guid kBeforeImageStart = MakeGuid("3677770F-EFB2-43B2-B8AE-B302E9604882");
inline constexpr Guid kAfterLaunch = MakeGuid("8C12A959-70BC-4362-B437-B80514A1916E");
inline constexpr Guid kBeforeShellFallback = MakeGuid("06449BC5-4494-4F8C-8773-1D2464C0E7EC");

inline constexpr Guid kPasswordPromptStart = MakeGuid("073E7E01-2611-4E85-B896-A3B6767CBA00");
inline constexpr Guid kPasswordFailed = MakeGuid("D69240C0-DD40-4F2D-9863-4848DA6E615F");
inline constexpr Guid kAdministratorPasswordAccepted = MakeGuid("541D5A75-95EE-43C7-9E5D-2394DC486249");
inline constexpr Guid kUserPasswordAccepted = MakeGuid("AB1404CA-4801-4208-98BF-30D521DAD4D3");
inline constexpr Guid kPasswordPromptEnd = MakeGuid("B9B038B0-E2B6-4AAB-9435-4165ECFED032");
inline constexpr Guid kBeforeDrivePasswordPrompt = MakeGuid("8E8D584A-6E32-44BF-B96E-1D2707C4EB5C");
inline constexpr Guid kAfterDrivePasswordPrompt = MakeGuid("E22AF903-FD6F-4D22-94CE-F849C614C345");

inline constexpr Guid kSetupEntry = MakeGuid("71202EEE-5F53-40D9-AB3D-9E0C26D96657");
inline constexpr Guid kChangesDiscarded = MakeGuid("AD138458-C1BF-4D2A-A806-6DFDA004024F");
inline constexpr Guid kDefaultsLoaded = MakeGuid("855FBEB3-0535-4A69-9B6C-2A90E5739707");
inline constexpr Guid kBeforeSave = MakeGuid("F7AE935C-E0CF-42C6-A634-E92D73AEB107");
inline constexpr Guid kAfterSave = MakeGuid("D84BEFF0-159A-4B60-9AB9-AC5C474BD3B1");
inline constexpr Guid kBootOrderChanged = MakeGuid("1B6BC809-C986-4937-934F-1EA58622FE50");
inline constexpr Guid kExtProtocolInstalled = MakeGuid("56A12F31-1AE8-47E8-AB28-4AAF6BDAA834");

}  // namespace ovi::announcement
