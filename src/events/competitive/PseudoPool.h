#pragma once

#include <string>
#include <vector>

// A list of pseudonyms that generated contestants are named from; the names are data.
class PseudoPool {
 public:
  std::string name;                   // the pool's asset name, as the logs give it
  std::vector<std::string> _strings;  // the candidate names

  // The pool of a JSON asset {"_strings": [...]}; empty (logged) when the asset holds no list.
  static PseudoPool FromAsset(const std::string& asset);

  // One name longer than _minCharacterCount and, unless _maxCharacterCount is -1, shorter than
  // _maxCharacterCount (both bounds exclusive), drawn at random; empty (logged) when none fits.
  std::string GetRandomString(int _minCharacterCount, int _maxCharacterCount) const;
};
