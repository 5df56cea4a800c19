#pragma once

#include <string>
#include <vector>

// A list of pseudonyms that generated contestants are named from; the names are data.
class PseudoPool {
 public:
  std::string name;                   // the pool's asset name, as the logs give it
  std::vector<std::string> _strings;  // the candidate names

  // One name longer than _minCharacterCount and, unless _maxCharacterCount is -1, shorter than
  // _maxCharacterCount (both bounds exclusive), drawn at random; empty (logged) when none fits.
  std::string GetRandomString(int _minCharacterCount, int _maxCharacterCount) const;
  // Fills an empty pool from a name asset ({"_strings": [...]}); false (logged) when it holds none.
  bool LoadAsset(const char* asset);
};
