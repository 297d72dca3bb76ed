// Makes the firmware's calls fail.
#pragma once

#include <functional>

#include "platform/status.h"

namespace ovi::bed {

enum class Call {
  AllocatePool,
  CreateEvent,
  SetTimer,
  InstallProtocol,
  RegisterProtocolNotify,
  GetVariable,
  GetNextVariableName,
  SetVariable,
  GetTime,
  SetTime,
  LoadImage,
  FileOpen,
  FileRead,
  FileWrite,
  FileFlush,
  ExtractConfig,
  RouteConfig,
  SetString,
  GetString,
  GetLanguages,
  ExportPackageLists,
  Blt,
};

struct Occasions {
  size_t skip = 0;
  size_t times = 1;
};

// Lets the next `skip` calls pass, then fails `times` of them.
void FailCall(Call call, Status status, Occasions occasions = {});

// Asked at every call; an error it gives is the call's result. Replaces what FailCall arranged.
void SetFaultRule(std::function<Status(Call)> rule);
inline void StopFailing() { SetFaultRule({}); }

size_t CallCount(Call call);

}  // namespace ovi::bed
