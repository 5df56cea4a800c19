/*
 * Draws lists of names from a pool, either without replacement or one by one with repeats allowed.
 * The seeded variant wraps the same draw between saving and restoring the shared generator.
 */
#include "events/competitive/RandomizePseudo.h"

#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "events/competitive/PseudoPool.h"

std::vector<std::string> RandomizePseudo::GetRandomPseudos(const PseudoPool* _list, int _numberRequired,
                                                           bool _duplicateAllowed, int /*_minCharacterCount*/,
                                                           int /*_maxCharacterCount*/) {
  std::vector<std::string> names;
  if (!_list || _numberRequired < 1 || _list->_strings.empty()) return names;
  const size_t count = static_cast<size_t>(_numberRequired);
  if (!_duplicateAllowed && _list->_strings.size() < count) {
    engine::Log::Warning("Not enough element in " + _list->name + " to have no duplicate");
    // A pool of 30 asked for 50 names switches to repeats, so the caller still gets 50 entries.
    _duplicateAllowed = true;
  }
  names.reserve(count);
  if (_duplicateAllowed) {
    // The caller's bounds give way to the usual ones on this path.
    for (size_t i = 0; i < count; ++i) names.push_back(GetRandomPseudo(_list, 1, -1));
    return names;
  }
  // Draws from a copy and removes each name taken. The size check above ensures that the copy
  // cannot run out. Names of any length can come up here, as no bounds are applied.
  std::vector<std::string> left = _list->_strings;
  for (size_t i = 0; i < count; ++i) {
    int index = engine::Random::Range(0, static_cast<int>(left.size()));
    names.push_back(std::move(left[static_cast<size_t>(index)]));
    left.erase(left.begin() + index);
  }
  return names;
}

std::string RandomizePseudo::GetRandomPseudo(const PseudoPool* _list, int _minCharacterCount, int _maxCharacterCount) {
  if (!_list || _list->_strings.empty()) return {};
  return _list->GetRandomString(_minCharacterCount, _maxCharacterCount);
}

std::vector<std::string> RandomizePseudo::GetSeededPseudos(const PseudoPool* _list, int _numberRequired, int _seed) {
  // Saved by value before seeding; a reference would follow the draws and restore nothing. The
  // same seed repeats the list only while the pool's entries and their order stay the same.
  const engine::Random::Generator saved = engine::Random::Global();
  engine::Random::InitState(_seed);
  std::vector<std::string> names = GetRandomPseudos(_list, _numberRequired, false, 1, -1);
  engine::Random::Global() = saved;
  return names;
}
