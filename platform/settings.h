// What a board maker sets for each product and release.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/guid.h"

namespace ovi::settings {

inline constexpr std::u16string_view kBoardModel = u"K200Z-FALCON";
// The halves of OVI_VERSION in cmake/options.cmake. They are defined apart, so that another version only takes a link.
extern const std::u16string_view kVersionMajor;
extern const std::u16string_view kVersionMinor;
inline constexpr std::u16string_view kBuildDate = u"03/07/2019";  // month, day, year

inline constexpr uint64_t kPciConfigurationBase = 0xF8000000;

// The vendor GUIDs of the variables in which the drivers of the two supported processor families keep their settings.
inline constexpr Guid kCpuFamilyAVariable = MakeGuid("4F6D92B1-C83A-4E57-A1D0-8B25E7C3946F");
inline constexpr Guid kCpuFamilyBVariable = MakeGuid("D92A5C07-16EF-4B83-95C4-3E7F0A68B1D2");

// The stored setup passwords depend on this: with another value, none of them is accepted any more.
inline constexpr uint16_t kPasswordScramble = 0x6C2D;

// Locks the keyboard between a flash and its reset.
inline constexpr char16_t kConsoleLockPassword[] = u"OviFlashKey";

// The SHA-256 digests of two certificates that the secure-boot page points out wherever it finds them. These are the
// digests of the texts "Ovi sample certificate, the first" and "Ovi sample certificate, the second".
inline constexpr std::string_view kMarkedCertificateDigests[] = {
    "b0c738dda5ca3d6b306ae8f0d3d18bc9bd61aae452a10635d7ff394ed409a898",
    "6e548b72e02367329129e204219a93ce98dbe0f1ff2858c1f9fe103576e84557",
};

// The online update runs what it downloads, so the defaults are reserved names that no one can register, and the
// name server of the virtual board's own network.
inline constexpr std::string_view kPrivateUpdateHost = "private.update.example";
inline constexpr std::string_view kPublicUpdateHost = "download.update.example";
inline constexpr std::string_view kIndexHost = "index.update.example";
inline constexpr std::array<uint8_t, 4> kPublicDnsServer = {10, 0, 2, 3};

// The service that the PPPoE client asks for; empty means any.
inline constexpr std::string_view kPppoeServiceName = "BIOS";

}  // namespace ovi::settings
