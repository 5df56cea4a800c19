#pragma once

#include <polyclipping/clipper.hpp>

#include <vector>

// Ear clipping of outlines that may hold holes. Outlines of positive area are outer ones, those
// of negative area holes; each hole is joined to the outer outline around it by a bridge before
// the ears are cut, so the hole stays open in the result.
class PolygonTriangulator {
 public:
  struct Result {
    std::vector<ClipperLib::IntPoint> points;
    std::vector<int> triangles;  // index triples into points, counter-clockwise
  };
  static Result Triangulate(const ClipperLib::Paths& outlines);

 private:
  static void AddPolygon(const ClipperLib::Path& outer, std::vector<const ClipperLib::Path*> holes, Result& out);
  static void ClipEars(const ClipperLib::Path& ring, Result& out);
};
