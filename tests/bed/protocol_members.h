// A fake protocol keeps its state in the class that derives from the protocol; these let the protocol's function
// pointers reach that class's member functions.
#pragma once

#include "platform/status.h"

namespace ovi::bed {

template <typename>
struct ClassOfMember;
template <typename Class, typename Member>
struct ClassOfMember<Member Class::*> {
  using Type = Class;
};

// Converts to any of the protocol's function pointers whose first parameter is the protocol itself.
template <auto Method, typename Protocol, typename... Arguments>
Status CallMember(Protocol* self, Arguments... arguments) {
  using Class = typename ClassOfMember<decltype(Method)>::Type;
  return (static_cast<Class*>(self)->*Method)(arguments...);
}

inline constexpr auto kSucceed = [](auto...) { return Status::Success; };

}  // namespace ovi::bed
