/*
 * Picks the country code by platform; only Android consults a value set at run time, with a
 * fallback while it is empty.
 */
#include "core/DeviceUtils.h"

#include "engine/core/Application.h"

std::string DeviceUtils::GetLocale() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::IPhone:
      return "";
    case engine::RuntimePlatform::Android:
      return androidCountry.empty() ? "us" : androidCountry;
    case engine::RuntimePlatform::Desktop:
      break;
  }
  return "us";
}
