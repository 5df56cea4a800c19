#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One sheet of the settings: its file is ID + ".json".
struct ConfigSheet {
  std::string ID;
  std::string URL;  // the sheet in the spreadsheet service (editor tooling only)
  bool LoadByDefault = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConfigSheet, ID, URL, LoadByDefault)
