#include "framework/ui/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tessarine::UIFramework {

std::string TypeNames::FullName(std::type_index type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeNames::ShortName(std::type_index type) {
  std::string full = FullName(type);
  // Template arguments may hold "::" of their own; the class's own name ends the text before them.
  size_t end = full.find('<');
  size_t cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
  return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace Tessarine::UIFramework
