/*
 * Resolves the folder of the shipped sheets through the engine's asset paths.
 */
#include "framework/configmodel/RemoteConfigModelPaths.h"

#include "engine/present/Assets.h"

std::string RemoteConfigModelPaths::LocalAssetPath() { return engine::Assets::Path(LocalAssetFolder); }
