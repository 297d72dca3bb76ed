#pragma once

#include <array>

#include "textui/application/statement_control.h"

namespace ovi::text {

// A hook function. It hands dates and numbers over to the graphical pages: from then on the text-mode rows for them are
// not drawn, a number only refreshes, and a typed date field is not stored by leaving it.
void InstallDateTimeHandlers();
bool DateTimeHandlersInstalled();

// Three fields, of which the current one takes digits, '+' and '-'.
class ClockControl : public StatementControl {
 public:
  using StatementControl::StatementControl;

 protected:
  struct Field {
    unsigned least;
    unsigned most;
    int digits;
  };
  static constexpr size_t kFieldCount = 3;
  using Values = std::array<unsigned, kFieldCount>;

  virtual const std::array<Field, kFieldCount>& Fields() const = 0;
  virtual Values Split(const efi::Time& time) const = 0;
  // `stepped_up` tells what to make of a day that the month lacks.
  virtual efi::Time Join(efi::Time time, const Values& values, bool stepped_up) const = 0;
  // What stands before the first field, and between the fields.
  virtual std::u16string Lead(const efi::Time&) const { return {}; }
  virtual char16_t Separator() const = 0;
  virtual bool StoresOnLeaving() const { return true; }

 private:
  void DrawValue(const CellRect& place, TextAttribute colors) override;
  bool HandleInput(BrowserAction meaning, ActionObject& action) override;

  efi::Time Value() const;
  void Store(unsigned field_value, bool stepped_up);
  void DateTimeControlCommit();
  void Leave();
  void Step(bool up);
  void TypeDigit(char16_t digit);

  size_t field_ = 0;
  unsigned typed_ = 0;  // while editing
};

class TextTime final : public ClockControl {
 public:
  using ClockControl::ClockControl;

 private:
  const std::array<Field, kFieldCount>& Fields() const override;
  Values Split(const efi::Time& time) const override { return {time.hour, time.minute, time.second}; }
  efi::Time Join(efi::Time time, const Values& values, bool stepped_up) const override;
  char16_t Separator() const override { return u':'; }
};

class TextDate final : public ClockControl {
 public:
  using ClockControl::ClockControl;
  Status Draw() override { return DateTimeHandlersInstalled() ? Status::Unsupported : ClockControl::Draw(); }

 private:
  const std::array<Field, kFieldCount>& Fields() const override;
  Values Split(const efi::Time& time) const override { return {time.month, time.day, time.year}; }
  efi::Time Join(efi::Time time, const Values& values, bool stepped_up) const override;
  std::u16string Lead(const efi::Time& date) const override;
  char16_t Separator() const override { return u'/'; }
  bool StoresOnLeaving() const override { return !DateTimeHandlersInstalled(); }
};

}  // namespace ovi::text
