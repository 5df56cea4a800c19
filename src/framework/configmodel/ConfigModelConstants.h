#pragma once

// Keys and markers of the configuration sheet format.
struct ConfigModelConstants {
  static constexpr const char* CommentSymbol = "#";
  static constexpr const char* IdKey = "id";
  static constexpr const char* NameKey = "name";
  static constexpr const char* StructureKey = "structure";
  static constexpr const char* ItemsKey = "items";
  static constexpr const char* ClassNamePrefix = "RCM";
  // Namespace part of every model class's full name.
  static constexpr const char* ModelNamespace = "Quorlan.Data.Remote.Config.Model.";
};
