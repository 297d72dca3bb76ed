#pragma once

#include "platform/board/post_services.h"

namespace ovi {

// While this lives, the boxes and the menu that other drivers ask the POST services for are those of the active run.
class PostOverrides {
 public:
  PostOverrides();
  PostOverrides(const PostOverrides&) = delete;
  PostOverrides& operator=(const PostOverrides&) = delete;
  ~PostOverrides();

 private:
  efi::PostServicesProtocol* services_;
  efi::PostServicesProtocol own_{};
};

}  // namespace ovi
