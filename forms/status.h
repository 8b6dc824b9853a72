// Status results of property accesses.
#pragma once

#include <cstdint>
#include <string_view>

namespace forms {

// Negative is a failure, as with the status codes of component interfaces.
using Status = std::int32_t;
inline constexpr Status kSucceeded = 0;
inline constexpr Status kControlGone = static_cast<Status>(0xA0040001);   // the control's window object no longer exists
inline constexpr Status kNoSuchMember = static_cast<Status>(0xA0040002);  // the class has no such property
inline constexpr bool failed(Status s) { return s < 0; }

// The members a handler can reach.
enum class Member { Value, Visible };
std::string_view memberName(Member m);

}  // namespace forms
