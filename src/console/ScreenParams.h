#pragma once

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <string_view>

namespace quillmora {

/// The parameter of the scene or dialog at that path, with the fields that a console command gave;
/// empty, which stands for the default one, when it gave none.
std::any screenParam(std::string_view path, const nlohmann::json& fields);

} // namespace quillmora
