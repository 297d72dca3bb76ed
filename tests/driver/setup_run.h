// The driver on the virtual board with its forms open, but with no user interface in between.
#pragma once

#include "board/main_formset/forms.h"
#include "core/model/records.h"
#include "tests/bed/bed.h"

namespace ovi::bed {

// Loads the driver. Without Console Control the POST screen never starts.
void LoadQuietDriver();

// What a setup run does before it shows its pages.
void OpenForms();

class SetupRunTest : public BedTest {
 protected:
  SetupRunTest() {
    LoadQuietDriver();
    OpenForms();
  }
};

const PageRecord& BoardPage(FormId form);
const ControlRecord& BoardQuestion(uint16_t question_id);
inline const ControlRecord& BoardQuestion(board::Field field) { return BoardQuestion(field.question_id()); }

// As a user's edit.
void Edit(board::Field field, uint64_t value);
uint64_t Cached(board::Field field);
uint64_t Stored(board::Field field);

// Counts an announcement from now on.
class AnnouncementCounter {
 public:
  explicit AnnouncementCounter(const Guid& announcement) {
    (void)event_.WatchProtocol(announcement, [this] { ++count_; });
  }
  int count() const { return count_; }

 private:
  Event event_;
  int count_ = 0;
};

}  // namespace ovi::bed
