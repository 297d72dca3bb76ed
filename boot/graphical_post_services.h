#pragma once

#include "platform/board/post_services.h"

namespace ovi {

// The platform's graphical POST services, freshly told where the driver's state is; null when the text
// implementations are to run.
efi::GraphicalPostServices* LinkGraphicalPostServices();

}  // namespace ovi
