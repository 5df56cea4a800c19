#pragma once

#include <string>
#include <vector>

class PseudoPool;

// Names for generated opponents, drawn from a pseudonym pool with the engine's shared random
// generator. Every contest that names opponents draws here.
class RandomizePseudo {
 public:
  // _numberRequired names: distinct (as far as the pool's entries are) unless _duplicateAllowed
  // or the pool is too small (logged), in which case each name is drawn on its own, of two or more
  // characters, and may repeat. Empty for a missing or empty pool or a count below 1.
  static std::vector<std::string> GetRandomPseudos(const PseudoPool* _list, int _numberRequired,
                                                   bool _duplicateAllowed, int _minCharacterCount,
                                                   int _maxCharacterCount);
  // The distinct draw of GetRandomPseudos from a generator seeded with _seed: one seed, one list.
  // The shared sequence goes on afterwards as if nothing had been drawn.
  static std::vector<std::string> GetSeededPseudos(const PseudoPool* _list, int _numberRequired, int _seed);
  // One name within the bounds (PseudoPool::GetRandomString); empty for a missing or empty pool.
  static std::string GetRandomPseudo(const PseudoPool* _list, int _minCharacterCount, int _maxCharacterCount);
};
