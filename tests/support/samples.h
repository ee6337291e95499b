#pragma once

#include "engine/core/paths.h"
#include "engine/io/file.h"
#include "engine/io/json.h"

/// Throws for a text that is not JSON.
inline engine::Json JsonOf(std::string_view text) { return engine::ParseJson(text).value(); }

/// A cleared craft document with every key set, in the writer's order. Its sub-records are not playable.
inline engine::Json SampleDocument() {
    return JsonOf(engine::ReadFile(engine::Paths::Programs() / "../tests/sample_document.json").value());
}
