/*
 * Declares the SHA-256 of a message that is wholly in memory.
 */
#pragma once

#include "platform/board/hash_service.h"
#include "platform/memory.h"

namespace ovi::board {

efi::Sha256Digest Sha256(ByteSpan message);

}  // namespace ovi::board
