#pragma once

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <string_view>

namespace quillmora {

/// The parameter of the scene or dialog at that path, from the fields that a console command gave.
/// A field that was left out gets a value that the screen can show; an id without a row is an error.
std::any screenParam(std::string_view path, const nlohmann::json& fields);

} // namespace quillmora
