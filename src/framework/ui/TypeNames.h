#pragma once

#include <string>
#include <typeindex>

namespace Tessarine::UIFramework {

// Class names of run-time types as the framework's messages write them: the full name with its
// namespaces ("Tessarine::UIFramework::UIFrame") and the short name ("UIFrame").
class TypeNames {
 public:
  static std::string FullName(std::type_index type);
  static std::string ShortName(std::type_index type);
};

}  // namespace Tessarine::UIFramework
